#pragma once

namespace quenoro {

// A large run touches hundreds of megabytes once each; in pages of 4 KB, the page faults and the
// misses of the address cache cost as much as the analysis itself. The C library backs its heap
// with the kernel's huge pages when its tunable asks for it, and it reads its tunables only when
// a program starts: so the program starts itself again, once, with the tunable set. Where that
// cannot be done, it goes on as it is, only slower.
void restartWithHugePages(char** argv);

} // namespace quenoro
