#pragma once

#include <functional>

// Ending the program at once, after an error it cannot go on from. Tests install a handler that
// records the end and leaves by an exception of their own, since the program must not go on.
using ProgramEndHandler = std::function<void()>;

// Installs `handler` (an empty one restores the real end) and returns the one it replaces.
ProgramEndHandler setProgramEndHandler(ProgramEndHandler handler);

// Calls the handler; without one, or when it returns, the process exits with code 1 and no
// further questions.
[[noreturn]] void endProgram();
