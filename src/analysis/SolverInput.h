#pragma once

#include "analysis/AnalysisModel.h"
#include "analysis/SolverRun.h"

#include <QString>
#include <exception>
#include <string>

// Everything one solver input file is made of.
struct SolverInput {
    AnalysisModel Model;
    int AnalysisFlag = 0; // the analysis type: 0 geometrically linear, 1 non-linear
    const CombinationTable& Combinations;
    SolverRun Run;
};

// The bytes of the solver input file. Throws the list index error of a load name that names no
// record and the conversion error of a combination factor that is no number.
std::string SolverInputText(const SolverInput& input);

// The bytes of one solver input file, made before the file is written: a run's input can be made
// while the run before it works. An error making them waits for the file to be written.
class PreparedSolverInput {
public:
    explicit PreparedSolverInput(const SolverInput& input);

    const SolverRun& run() const { return forRun; }
    // Throws the error of SolverInputText, if making the bytes met one.
    const std::string& text() const;

private:
    SolverRun forRun;
    std::string bytes;
    std::exception_ptr error;
};

// Writes the solver input file, replacing whatever the file held. Throws "File access denied"
// when the file cannot be created and "Disk full" when it cannot be written, each naming the file,
// besides the errors of SolverInputText, which come once the file is open; the file is closed
// either way.
void WriteSolverInput(const PreparedSolverInput& input, const QString& fileName = "default.lib");
void WriteSolverInput(const SolverInput& input, const QString& fileName = "default.lib");
