/*
 * Runs the solver executable as a child process in a fresh temporary folder filled with the given
 * files and returns what the run left. Standard error goes to a file in a second temporary folder,
 * so it never appears among the left files. After the child ends, the exit code, peak memory,
 * remaining file names, raw result texts and, on success, the parsed results are copied into
 * SolverRun before both folders are removed on scope exit.
 */
#include "SolverProcess.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quenoro::test {

namespace {

namespace fs = std::filesystem;

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "quenoro-test-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, hence the writable string.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path = pattern;
    }
    ~TemporaryFolder() {
        // The error_code form keeps the destructor from throwing.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    fs::path path;
};

// Keeps the calling process to the processor it is running on.
bool keepToOneProcessor() {
    cpu_set_t one;
    CPU_ZERO(&one);
    const int processor = sched_getcpu();
    if (processor < 0)
        return false;
    CPU_SET(processor, &one);
    // Pid 0 is the calling process; called in the child before exec, the solver inherits this
    // mask.
    return sched_setaffinity(0, sizeof one, &one) == 0;
}

// Runs the solver with `folder` as its working directory; standard error goes to `errorFile`.
// Leaves its largest resident size in `peakKilobytes`.
int runIn(const fs::path& folder, const fs::path& errorFile, Processors processors,
          long& peakKilobytes) {
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start the solver");
    if (child == 0) {
        const int error = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Every setup failure exits with 127, the same code as a failed exec.
        if (error < 0 || dup2(error, 2) < 0 || chdir(folder.c_str()) != 0)
            _exit(127);
        if (processors == Processors::One && !keepToOneProcessor())
            _exit(127);
        execl(QUENORO_EXE, "quenoro.exe", static_cast<char*>(nullptr));
        // _exit skips the atexit handlers and stdio buffers the child shares with the test
        // process.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // A child killed by a signal gives -1 and leaves peakKilobytes untouched.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        return -1;
    peakKilobytes = usage.ru_maxrss;
    return WEXITSTATUS(status);
}

// Unlike the result reader, a missing file gives empty text here.
std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

SolverRun runSolverWithFiles(const std::vector<std::pair<std::string, std::string>>& files,
                             Processors processors) {
    TemporaryFolder folder;
    for (const auto& [name, content] : files)
        std::ofstream(folder.path / name, std::ios::binary) << content;
    TemporaryFolder errors;
    const fs::path errorFile = errors.path / "stderr";

    SolverRun run;
    run.exitCode = runIn(folder.path, errorFile, processors, run.peakKilobytes);
    run.errorText = fileText(errorFile);
    for (const auto& entry : fs::directory_iterator(folder.path))
        if (entry.path().filename() != "default.lib")
            run.leftFiles.push_back(entry.path().filename().string());
    // Sorted so that tests can compare the list directly.
    std::sort(run.leftFiles.begin(), run.leftFiles.end());
    for (const char* name : {"esforcos", "desnov", "fort.22"})
        if (fs::exists(folder.path / name))
            run.resultTexts[name] = fileText(folder.path / name);
    // Parsing may throw on a missing or malformed file; both folders are still removed while the
    // exception unwinds.
    if (run.exitCode == 0)
        run.results = readResultFiles(folder.path.string());
    return run;
}

SolverRun runSolver(const std::string& inputText, Processors processors) {
    return runSolverWithFiles({{"default.lib", inputText}}, processors);
}

} // namespace quenoro::test
