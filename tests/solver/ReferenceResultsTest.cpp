#include "ClosedFormCases.h"
#include "RandomFrames.h"
#include "SolverProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace quenoro::test {
namespace {

// Results stored from a solver that kept every inner node of the bars in its global system of
// equations. Eliminating those nodes bar by bar changes the order of the arithmetic only: the
// closed-form cases agree to 1e-12 and the random frames, linear and non-linear, within the
// rounding of their factorisations. The portal frame is nearly rigid axially (EA L^2 / EI about
// 1e9), so that rounding alone moves its results by about 1e-7 in any order of the arithmetic.
// The non-linear cases hold their normal and shear forces along the deformed bars' tangents.
struct ReferenceCase {
    std::string name; // of the folder with the stored result files
    TestModel model;
    double tolerance; // relative to the largest value of each kind
};

void PrintTo(const ReferenceCase& k, std::ostream* out) {
    *out << k.name;
}

std::vector<ReferenceCase> referenceCases() {
    std::vector<ReferenceCase> cases;
    for (const ClosedFormCase& k : closedFormCases())
        cases.push_back({k.name, k.model, k.name == "PortalFrame" ? 1e-6 : 1e-12});
    for (const std::uint32_t seed : {4u, 9u})
        for (const bool nonlinear : {false, true})
            cases.push_back({"Random" + std::to_string(seed) + (nonlinear ? "Nonlinear" : "Linear"),
                             randomFrame(seed, nonlinear), 1e-10});
    return cases;
}

// Values of one kind, forces, translations or rotations, as the solver's noise rule groups them.
class KindComparison {
public:
    void add(double value, double reference) {
        largest = std::max(largest, std::abs(reference));
        worst = std::max(worst, std::abs(value - reference));
    }
    void expectWithin(double tolerance, const char* kind) const {
        constexpr double vanishing = 1e-13; // what rounding leaves of values that are zero
        EXPECT_LE(worst, tolerance * largest + vanishing) << kind << ", largest " << largest;
    }

private:
    double largest = 0, worst = 0;
};

class ReferenceResults : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceResults, AgreeWithinRounding) {
    const ReferenceCase& k = GetParam();
    const SolverRun run = runSolver(k.model);
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const ResultSet& got = run.results;
    const ResultSet stored = readResultFiles(QUENORO_FIXTURES "/reference/" + k.name);
    ASSERT_EQ(got.nodeCount, stored.nodeCount);
    ASSERT_EQ(got.barCount, stored.barCount);
    ASSERT_EQ(got.nodes.size(), stored.nodes.size());

    KindComparison forces, translations, rotations;
    for (std::size_t b = 0; b < stored.bars.size(); ++b) {
        const BarResults& g = got.bars[b];
        const BarResults& s = stored.bars[b];
        ASSERT_EQ(g.segments, s.segments) << "bar " << b + 1;
        ASSERT_EQ(g.normal.size(), s.normal.size()) << "bar " << b + 1;
        for (std::size_t p = 0; p < s.normal.size(); ++p) {
            forces.add(g.normal[p], s.normal[p]);
            forces.add(g.shear[p], s.shear[p]);
            forces.add(g.moment[p], s.moment[p]);
            translations.add(g.ux[p], s.ux[p]);
            translations.add(g.uy[p], s.uy[p]);
            rotations.add(g.rotation[p], s.rotation[p]);
        }
    }
    for (std::size_t n = 0; n < stored.nodes.size(); ++n) {
        translations.add(got.nodes[n][0], stored.nodes[n][0]);
        translations.add(got.nodes[n][1], stored.nodes[n][1]);
        rotations.add(got.nodes[n][2], stored.nodes[n][2]);
    }
    ASSERT_EQ(got.reactions.size(), stored.reactions.size());
    for (const auto& [node, reaction] : stored.reactions) {
        ASSERT_TRUE(got.reactions.contains(node)) << "node " << node;
        for (int d = 0; d < 3; ++d)
            forces.add(got.reactions.at(node)[d], reaction[d]);
    }
    forces.expectWithin(k.tolerance, "forces");
    translations.expectWithin(k.tolerance, "translations");
    rotations.expectWithin(k.tolerance, "rotations");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceResults, ::testing::ValuesIn(referenceCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quenoro::test
