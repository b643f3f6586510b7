// The entry point of every test program. It makes a test program behave the same when it is
// started by hand as when ctest starts it: the folders it needs default to the ones of the build
// that made it, and the sanitizers get their options from the program itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern "C" {
// GCC 12's leak checker crashes while it walks the dynamic thread-local storage of libraries that
// Qt loads at run time ("Tracer caught signal 11"). Not intercepting __tls_get_addr keeps it out of
// those blocks only; static TLS, stacks, globals and the heap are still scanned for leaks.
const char* __asan_default_options() {
    return "halt_on_error=1:abort_on_error=1:detect_leaks=1:intercept_tls_get_addr=0";
}
// System libraries keep some allocations for the life of the process; they are not our leaks.
const char* __lsan_default_options() {
    return "suppressions=" KORV_TEST_SOURCE_DIR "/scripts/lsan.supp:print_suppressions=0";
}
const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}
}

namespace {

// Sets a folder variable to the build's own folder unless the caller chose one; a folder that is
// not there stops the program with one line that says what to set.
bool provideFolder(const char* variable, const char* buildDefault, const char* what) {
    const char* chosen = std::getenv(variable);
    const char* folder = chosen != nullptr && *chosen != '\0' ? chosen : buildDefault;
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "No folder '%s': set %s to %s.\n", folder, variable, what);
        return false;
    }
    setenv(variable, folder, 1);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!provideFolder("KORV_RUN_DIR", KORV_TEST_RUN_DIR, "the run folder of a build") ||
        !provideFolder("KORV_SOURCE_DIR", KORV_TEST_SOURCE_DIR, "the repository's folder"))
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
