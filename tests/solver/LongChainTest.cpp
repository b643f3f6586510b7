#include "SampleModels.h"
#include "SolverProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quenoro::test {
namespace {

// A steel strip cut into equal frame bars along X, with a downward force P = EI / L^2 at its
// free end: clamped at its start, its tip deflects by PL^3 / 3EI = L / 3 and its clamp holds P
// and PL; held on a pin alone, it turns about the pin.
constexpr double modulus = 2e8, area = 0.006, inertia = 1.8e-6, height = 0.06;

TestModel strip(int bars, double length, bool clamped) {
    TestModel model;
    model.nodes.resize(bars + 1);
    model.nodes[0].fixed = {1, 1, clamped ? 1 : 0};
    for (int i = 1; i <= bars; ++i)
        model.nodes[i].x = length * i / bars;
    model.nodes[bars].load = {0, -modulus * inertia / (length * length), 0};
    addChainOfBars(model, TestBar{.modulus = modulus,
                                  .height = height,
                                  .area = area,
                                  .centroid = height / 2,
                                  .inertia = inertia});
    return model;
}

// A chain of short bars is no harder than one bar: every digit that the answer needs is
// there, and its clamp balances the load.
TEST(LongChain, TipDeflectionAndReactionsAreExact) {
    const struct {
        int bars;
        double length, within;
    } chains[] = {{1000, 10, 1e-9},
                  {1000, 100, 1e-9},
                  {1000, 1000, 1e-9},
                  {3000, 30, 1e-8},
                  {10000, 100, 1e-4}};
    for (const auto& chain : chains) {
        SCOPED_TRACE(std::to_string(chain.bars) + " bars over " + std::to_string(chain.length));
        const SolverRun run = runSolver(strip(chain.bars, chain.length, true));
        ASSERT_EQ(run.exitCode, 0) << run.errorText;
        const double load = modulus * inertia / (chain.length * chain.length);
        const double tip = -run.results.nodes.at(chain.bars)[1];
        EXPECT_NEAR(tip, chain.length / 3, chain.within * chain.length / 3);
        const auto& clamp = run.results.reactions.at(1);
        EXPECT_NEAR(clamp[0], 0, chain.within * load);
        EXPECT_NEAR(clamp[1], load, chain.within * load);
        EXPECT_NEAR(clamp[2], load * chain.length, chain.within * load * chain.length);
    }
}

// A portal of two columns and a beam, pinned at its feet, with `hingedCorners` releasing the
// beam's ends.
TestModel portal(bool hingedCorners) {
    TestModel model;
    model.nodes = {{0, 0, {1, 1, 0}}, {0, 3}, {4, 3}, {4, 0, {1, 1, 0}}};
    model.nodes[1].load = {1, 0, 0};
    model.bars = {{1, 2}, {2, 3}, {4, 3}};
    model.bars[1].hingeStart = model.bars[1].hingeEnd = hingedCorners;
    return model;
}

// A tower of one bay and `storeys` storeys 3 high, clamped at its feet, pushed at its top.
TestModel tower(int storeys) {
    TestModel model;
    for (int level = 0; level <= storeys; ++level)
        for (double x : {0.0, 6.0})
            model.nodes.push_back({x, 3.0 * level, {level == 0, level == 0, level == 0}});
    model.nodes.back().load = {10, 0, 0};
    for (int level = 0; level < storeys; ++level) {
        const int left = 2 * level + 1;
        model.bars.push_back({left, left + 2});
        model.bars.push_back({left + 1, left + 3});
        model.bars.push_back({left + 2, left + 3});
    }
    return model;
}

// Whether a structure can move without straining does not depend on how many bars it has.
TEST(Mechanism, IsNamedWhateverItsSize) {
    const struct {
        std::string name;
        TestModel model;
    } mechanisms[] = {{"strip of 1 bar on a pin", strip(1, 10, false)},
                      {"strip of 10 bars on a pin", strip(10, 10, false)},
                      {"strip of 50 bars on a pin", strip(50, 10, false)},
                      {"strip of 1000 bars on a pin", strip(1000, 10, false)},
                      {"strip of 3000 bars on a pin", strip(3000, 30, false)},
                      {"portal with hinged corners", portal(true)}};
    for (const auto& mechanism : mechanisms) {
        SCOPED_TRACE(mechanism.name);
        const SolverRun run = runSolver(mechanism.model);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errorText.rfind("A estrutura é hipostática (mecanismo)", 0), 0u)
            << run.errorText;
        EXPECT_TRUE(run.leftFiles.empty());
    }
}

// Nor is a structure that merely bends far under its load (the long strips above are none
// either).
TEST(Mechanism, IsNotWhatMerelyBendsFar) {
    const struct {
        std::string name;
        TestModel model;
    } structures[] = {{"portal with rigid corners", portal(false)},
                      {"tower of 500 storeys", tower(500)}};
    for (const auto& structure : structures) {
        SCOPED_TRACE(structure.name);
        const SolverRun run = runSolver(structure.model);
        EXPECT_EQ(run.exitCode, 0) << run.errorText;
    }
}

} // namespace
} // namespace quenoro::test
