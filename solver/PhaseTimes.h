#pragma once

#include <chrono>

namespace quenoro {

// Seconds spent in each phase of a run, for the benchmark; a run without it measures nothing.
struct PhaseTimes {
    double parse = 0;
    double assembly = 0;
    double factorisation = 0;
    double recovery = 0;
    double write = 0;
    int factorisations = 0;
    int increments = 0;
};

class PhaseTimer {
public:
    explicit PhaseTimer(double* target) : target(target), begin(std::chrono::steady_clock::now()) {}
    ~PhaseTimer() {
        if (target)
            *target +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

private:
    double* target;
    std::chrono::steady_clock::time_point begin;
};

inline double* phase(PhaseTimes* times, double PhaseTimes::*member) {
    return times ? &(times->*member) : nullptr;
}

} // namespace quenoro
