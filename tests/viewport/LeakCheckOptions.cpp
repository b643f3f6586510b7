// The leak checker of this compiler misreads the dynamic thread-local storage of some layouts of
// this test program under this C library and crashes at exit while it scans it ("Tracer caught
// signal 11"). Thread-local storage holds no pointers of ours, so the check leaves it out.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}
