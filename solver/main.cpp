// quenoro.exe: the plane-frame analysis program. Started without arguments in the exchange
// folder, it reads "default.lib" there and leaves "esforcos", "desnov" and "fort.22" beside it,
// or, when it cannot, no result file, one line on standard error and exit code 1.

#include "Run.h"

#include <exception>
#include <iostream>
#include <new>

int main() {
    try {
        quenoro::runAnalysis("");
        return 0;
    } catch (const std::bad_alloc&) {
        std::cerr << "quenoro: not enough memory for this structure\n";
    } catch (const std::exception& error) {
        std::cerr << "quenoro: " << error.what() << '\n';
    }
    return 1;
}
