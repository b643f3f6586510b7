#pragma once

#include "analysis/AnalysisModel.h"
#include "analysis/SolverRun.h"

#include <QString>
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

// Writes the solver input file, replacing whatever the file held. Throws "File access denied"
// when the file cannot be created and "Disk full" when it cannot be written, besides the errors
// of SolverInputText; the file is closed either way.
void WriteSolverInput(const SolverInput& input, const QString& fileName = "default.lib");
