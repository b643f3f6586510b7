// quenoro.exe: the plane-frame analysis program. Started without arguments in the exchange
// folder, it reads "default.lib" there and leaves "esforcos", "desnov" and "fort.22" beside it,
// or, when it cannot, no result file, one line in Portuguese on standard error (UTF-8) and exit
// code 1.

#include "Run.h"
#include "SolverError.h"
#include "StartSettings.h"

#include <exception>
#include <iostream>
#include <new>

int main(int, char** argv) {
    quenoro::restartWithStartSettings(argv);
    try {
        quenoro::runAnalysis("");
        return 0;
    } catch (const quenoro::SolverError& error) {
        std::cerr << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "Memória insuficiente para esta estrutura.\n";
    } catch (const std::exception& error) {
        std::cerr << "Erro interno do programa de análise: " << error.what() << '\n';
    }
    return 1;
}
