/*
 * Keeps one process-wide handler in a function-local static, made on first use; endProgram calls
 * it, then exits with EXIT_FAILURE.
 */
#include "analysis/ProgramEnd.h"

#include <cstdlib>
#include <utility>

namespace {

ProgramEndHandler& currentHandler() {
    static ProgramEndHandler handler;
    return handler;
}

} // namespace

ProgramEndHandler setProgramEndHandler(ProgramEndHandler handler) {
    return std::exchange(currentHandler(), std::move(handler));
}

void endProgram() {
    if (const ProgramEndHandler& handler = currentHandler())
        handler();
    std::exit(EXIT_FAILURE);
}
