// Wall time and peak memory of quenoro.exe on rectangular frames of growing size, linear and
// non-linear, and on a cantilever that its tip force bends far, and how the time splits between
// its phases (measured in this process with the same code), with the factorisations and load
// increments of a non-linear run. Run by hand: bench_quenoro [largest bar count, default 300000]
// [runs, default 3]. Wall time and peak memory are the medians of the runs; one line per model.

#include "RectangularFrame.h"
#include "Run.h"
#include "SampleModels.h"
#include "StartSettings.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ProcessRun {
    int exitCode = -1;
    double seconds = 0;
    double cpuSeconds = 0; // user and system: what a busy machine does not stretch
    long peakKilobytes = 0;
};

// The peak memory of a child counts the image it had before exec, a copy of this process: so
// this process holds no model while it starts one, and gives back its free memory first.
ProcessRun runSolverIn(const fs::path& folder) {
    malloc_trim(0);
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start the solver");
    if (child == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        execl(QUENORO_EXE, "quenoro.exe", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    ProcessRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKilobytes = usage.ru_maxrss;
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

// The same analysis in a child of this process, with its phases timed.
quenoro::PhaseTimes timePhases(const fs::path& folder) {
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("cannot time the phases");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        quenoro::PhaseTimes times;
        try {
            quenoro::runAnalysis(folder.string(), &times);
        } catch (...) {
            _exit(1);
        }
        const bool written = write(channel[1], &times, sizeof times) == sizeof times;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    quenoro::PhaseTimes times;
    const bool read = ::read(channel[0], &times, sizeof times) == sizeof times;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (child < 0 || !read)
        throw std::runtime_error("cannot time the phases");
    return times;
}

struct InputSize {
    std::size_t bars = 0, solverNodes = 0;
};

InputSize writeInput(const fs::path& folder, const quenoro::test::TestModel& model) {
    std::ofstream(folder / "default.lib", std::ios::binary) << quenoro::test::defaultLibText(model);
    return {model.bars.size(), model.nodes.size() + 4 * model.bars.size()};
}

template <typename T> T median(std::vector<T> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

ProcessRun medianRun(const fs::path& folder, int bars, int runs) {
    std::vector<double> seconds, cpuSeconds;
    std::vector<long> peaks;
    for (int r = 0; r < runs; ++r) {
        const ProcessRun run = runSolverIn(folder);
        if (run.exitCode != 0)
            throw std::runtime_error("quenoro.exe failed on " + std::to_string(bars) + " bars");
        seconds.push_back(run.seconds);
        cpuSeconds.push_back(run.cpuSeconds);
        peaks.push_back(run.peakKilobytes);
    }
    return ProcessRun{0, median(seconds), median(cpuSeconds), median(peaks)};
}

void benchmark(const fs::path& folder, const char* analysis, const quenoro::test::TestModel& model,
               int runs) {
    const InputSize size = writeInput(folder, model);
    const ProcessRun run = medianRun(folder, static_cast<int>(size.bars), runs);
    const auto inputBytes = fs::file_size(folder / "default.lib");
    const auto outputBytes = fs::file_size(folder / "esforcos") + fs::file_size(folder / "desnov");
    const quenoro::PhaseTimes t = timePhases(folder);
    std::printf("%-10s %6zu %7zu %8.3f %7.3f %7.1f %6.3f %6.3f %6.3f %6.3f %6.3f %4d %4d %6.1f "
                "%6.1f\n",
                analysis, size.bars, size.solverNodes, run.seconds, run.cpuSeconds,
                run.peakKilobytes / 1024.0, t.parse, t.assembly, t.factorisation, t.recovery,
                t.write, t.factorisations, t.increments, inputBytes / 1048576.0,
                outputBytes / 1048576.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // The phases are timed in children of this process: they run as the solver does.
    quenoro::restartWithStartSettings(argv);
    const int largest = argc > 1 ? std::atoi(argv[1]) : 300000;
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 3);
    std::string pattern = (fs::temp_directory_path() / "bench-quenoro-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return 1;
    const fs::path folder = pattern;
    std::printf("%-10s %6s %7s %8s %7s %7s %6s %6s %6s %6s %6s %4s %4s %6s %6s\n", "analysis",
                "bars", "nodes", "wall s", "cpu s", "peak MB", "parse", "assemb", "factor", "recov",
                "write", "fact", "incr", "in MB", "out MB");
    try {
        for (const int bars : {100, 1000, 10000, 100000, 300000})
            if (bars <= largest)
                benchmark(folder, "linear", quenoro::bench::rectangularFrame(bars, false), runs);
        for (const int bars : {100, 1000, 10000})
            if (bars <= largest)
                benchmark(folder, "nonlinear", quenoro::bench::rectangularFrame(bars, true), runs);
        // A path of large displacements: ten bars bent by their tip force to PL^2/EI = 10, a
        // tip rotation of 1.43 radians; its increments and factorisations show the steps.
        benchmark(folder, "elastica", quenoro::test::tipLoadedCantilever(10, 10), runs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
    std::printf(
        "wall, cpu and peak: medians of %d runs; phases in seconds, measured in-process once; "
        "parse includes building the structure, recovery the results along the bars\n",
        runs);
    return 0;
}
