#pragma once

#include "ModelText.h"
#include "ResultReader.h"

#include <map>
#include <string>

namespace quenoro::test {

// A run of the real quenoro.exe in a fresh temporary folder, which it removes afterwards.
struct SolverRun {
    int exitCode = -1;
    std::string errorText;              // standard error
    long peakKilobytes = 0;             // its largest resident size
    std::vector<std::string> leftFiles; // names in the folder after the run, default.lib aside
    ResultSet results;                  // read when the run succeeded
    std::map<std::string, std::string> resultTexts; // the result files present, by name
};

// Where the solver may run: on the processors this process has, or on one of them only.
enum class Processors { All, One };

SolverRun runSolver(const std::string& inputText, Processors processors = Processors::All);
inline SolverRun runSolver(const TestModel& model, Processors processors = Processors::All) {
    return runSolver(defaultLibText(model), processors);
}

// A run with the given files already in the folder (name, content) and no input file unless
// one of them is "default.lib".
SolverRun runSolverWithFiles(const std::vector<std::pair<std::string, std::string>>& files,
                             Processors processors = Processors::All);

} // namespace quenoro::test
