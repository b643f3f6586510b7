#pragma once

// The one timer of the benchmarks: a piece of work run several times, its wall time and its
// processor time taken as medians. Processor time counts this process's threads and the child
// processes it has waited for (the solver), so a busy machine, which stretches wall time, leaves
// it nearly as it is.

#include <sys/resource.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace korv::bench {

// Milliseconds.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

inline double processorMilliseconds() {
    const auto milliseconds = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    }
    return total;
}

inline Timing timeOnce(const std::function<void()>& work) {
    const double cpuStart = processorMilliseconds();
    QElapsedTimer wall;
    wall.start();
    work();
    return {wall.nsecsElapsed() / 1e6, processorMilliseconds() - cpuStart};
}

// The median wall time and the median processor time of the runs, each taken on its own.
inline Timing medianTiming(int runs, const std::function<void()>& work) {
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int i = 0; i < std::max(1, runs); ++i) {
        const Timing t = timeOnce(work);
        walls.push_back(t.wall);
        cpus.push_back(t.cpu);
    }
    const auto median = [](std::vector<double>& values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {median(walls), median(cpus)};
}

// One line per figure: "<figure>: <wall> ms (CPU <cpu> ms)".
inline void printTiming(const char* figure, const Timing& t) {
    std::printf("%s: %.1f ms (CPU %.1f ms)\n", figure, t.wall, t.cpu);
    std::fflush(stdout);
}

} // namespace korv::bench
