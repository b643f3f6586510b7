#pragma once

namespace quenoro {

// Settings that the C library and the BLAS read only when a program starts, so that the
// program starts itself again, once, with them set. Where that cannot be done, it goes on as
// it is, only slower.
//
// A large run touches hundreds of megabytes once each; in pages of 4 KB, the page faults and the
// misses of the address cache cost as much as the analysis itself: the C library backs its heap
// with the kernel's huge pages when its tunable asks for it.
//
// A threaded BLAS starts a thread per processor as it is loaded, and each spins for a while
// waiting for work that never comes: the factorisation keeps the BLAS on one thread. Told so
// before it loads, it starts none.
void restartWithStartSettings(char** argv);

} // namespace quenoro
