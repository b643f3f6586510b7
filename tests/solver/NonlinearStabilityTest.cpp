#include "SampleModels.h"
#include "SolverProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace quenoro::test {
namespace {

// The load percentage that a run's refusal names after `opening`; -1 when it gives another.
int namedPercentage(const SolverRun& run, const std::string& opening) {
    const std::string closing = "% das cargas.\n";
    const std::string& reason = run.errorText;
    if (run.exitCode != 1 || reason.rfind(opening, 0) != 0 || reason.size() < closing.size() ||
        reason.compare(reason.size() - closing.size(), closing.size(), closing) != 0)
        return -1;
    return std::stoi(reason.substr(opening.size()));
}

const std::string stabilityLost = "A estrutura perde a estabilidade (flambagem ou salto) antes de ";

// A refusal's level holds as worded: the same structure under `percent` % of its loads has lost
// its stability already, and under one point less it has not.
void expectLostFrom(const TestModel& model, int percent) {
    const SolverRun at = runSolver(model.scaled(percent / 100.0));
    EXPECT_GE(namedPercentage(at, stabilityLost), 0) << percent << "%: " << at.errorText;
    const SolverRun below = runSolver(model.scaled((percent - 1) / 100.0));
    EXPECT_EQ(below.exitCode, 0) << percent - 1 << "%: " << below.errorText;
}

// Under a small side load H and an axial load P the top of the fixed column sways by the
// H L^3 / (3 EI) of the bare cantilever times 3 (tan u - u) / u^3, u = (pi / 2) sqrt(P / Pcr):
// about 1 / (1 - P / Pcr), which grows without bound as P nears Euler's load Pcr. Its straight
// corotated pieces make the column a little stiffer than Euler's, by some 5e-4 of Pcr.
TEST(NonlinearColumn, SwayGrowsAsTheAxialLoadNearsEulersLoad) {
    for (const double share : {0.5, 0.9}) {
        SCOPED_TRACE("P / Pcr = " + std::to_string(share));
        const double axial = share * fixedColumnEulerLoad();
        const double side = 1e-4 * axial;
        const SolverRun run = runSolver(fixedColumn(axial, side));
        ASSERT_EQ(run.exitCode, 0) << run.errorText;
        const double amplification = run.results.nodes.at(1)[0] / (side * 64 / (3 * 10));
        const double u = std::numbers::pi / 2 * std::sqrt(share);
        const double exact = 3 * (std::tan(u) - u) / (u * u * u);
        EXPECT_NEAR(amplification, exact, 0.01 * exact);
        EXPECT_NEAR(amplification, 1 / (1 - share), 0.03 / (1 - share));
    }
}

// Pressed straight, the column stays straight past Euler's load, where that equilibrium turns
// unstable: the refusal names Euler's load as a percentage of the load applied, rounded up.
// The corotated column's own level lies 5.2e-4 of Pcr above Euler's (80.04 % at 1.25 Pcr, 50.03 %
// at 2 Pcr), so the least whole percentage at which it has lost its stability is one above.
TEST(NonlinearColumn, RefusesNamingWhereItsStabilityIsLost) {
    for (const double times : {1.25, 2.0}) {
        SCOPED_TRACE("P / Pcr = " + std::to_string(times));
        const TestModel column = fixedColumn(times * fixedColumnEulerLoad(), 0);
        const SolverRun run = runSolver(column);
        const int percent = namedPercentage(run, stabilityLost);
        ASSERT_GE(percent, 0) << run.errorText;
        EXPECT_GE(percent, 100 / times);
        EXPECT_LE(percent, 100 / times + 1);
        EXPECT_TRUE(run.leftFiles.empty());
        expectLostFrom(column, percent);
    }
}

// The shallow arch turns unstable at 83.1 % of this crown force: the refusal names 84.
TEST(NonlinearArch, RefusesNamingALevelAtWhichItsStabilityIsLost) {
    const TestModel arch = shallowArch(3.5);
    const SolverRun run = runSolver(arch);
    const int percent = namedPercentage(run, stabilityLost);
    ASSERT_GE(percent, 0) << run.errorText;
    EXPECT_TRUE(run.leftFiles.empty());
    expectLostFrom(arch, percent);
}

// Past its limit load the shallow truss would snap through: there is no equilibrium nearby, and
// the refusal names the limit load as a percentage of the load applied.
TEST(NonlinearTruss, RefusesBeyondItsLimitLoadNamingIt) {
    const double limit = shallowTrussLimitLoad();
    for (const double load : {1.25 * limit, 5.0}) {
        SCOPED_TRACE("load " + std::to_string(load));
        const SolverRun run = runSolver(shallowTruss(load, true));
        const int percent = namedPercentage(run, "A análise não linear não converge a partir de ");
        ASSERT_GE(percent, 0) << run.errorText;
        // The run reaches equilibrium up to just below the limit and names the whole
        // percentage it reached: one point below a limit at a whole percentage.
        EXPECT_LE(std::abs(percent - 100 * limit / load), 1 + 1e-9);
        EXPECT_TRUE(run.leftFiles.empty());
    }
}

} // namespace
} // namespace quenoro::test
