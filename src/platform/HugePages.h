#pragma once

namespace korv {

// A large model is a million small objects, and on the machines we run on each first touch of a
// 4 KB page costs tens of microseconds: opening or analysing a model of 50 000 bars spent more
// time in page faults than in its own work. The C library backs its heap with the kernel's huge
// pages when its tunable asks for it, and reads its tunables only when a program starts, so the
// program starts itself once more with the tunable set. Its children (the solver) inherit it.
// Where the new start cannot be made, the program goes on as it is, only slower.
void restartWithHugePages(char** argv);

} // namespace korv
