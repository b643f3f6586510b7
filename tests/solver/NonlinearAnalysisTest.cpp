#include "ClosedFormCheck.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

namespace quenoro::test {
namespace {

// Under loads 1e8 times smaller every case behaves linearly, up to effects of second order such
// as the stretching of bars that deflect between fixed ends (about 1e-6 of the forces here).
class NonlinearSmallLoads : public ::testing::TestWithParam<ClosedFormCase> {};

TEST_P(NonlinearSmallLoads, GiveTheLinearAnswer) {
    const ClosedFormCase& k = GetParam();
    const double factor = 1e-8;
    TestModel model = k.model.scaled(factor);
    model.nonlinear = true;
    expectClosedForm(k, runSolver(model), factor, std::max(k.tolerance, 1e-5));
}

INSTANTIATE_TEST_SUITE_P(Cases, NonlinearSmallLoads, ::testing::ValuesIn(closedFormCases()),
                         [](const auto& info) { return info.param.name; });

// Tip of a cantilever of length 1 and EI = 1 under a transverse tip force P that keeps its
// direction: shortening u, deflection v and rotation of the inextensible elastica.
struct ElasticaTip {
    double load, u, v, rotation;
};

TEST(NonlinearElastica, CantileverTipMatchesPublishedValues) {
    const ElasticaTip published[] = {{1, 0.05643, 0.30172, 0.46135},
                                     {2, 0.16064, 0.49346, 0.78175},
                                     {10, 0.55500, 0.81061, 1.43029}};
    for (const ElasticaTip& tip : published) {
        TestModel model;
        model.nonlinear = true;
        model.nodes.resize(2);
        model.nodes[0].fixed = {1, 1, 1};
        model.nodes[1].x = 1;
        model.nodes[1].load = {0, -tip.load, 0};
        model.bars.resize(1);
        model.bars[0].inertia = 0.001; // EI = 1
        model.bars[0].area = 1000;     // nearly inextensible
        const SolverRun run = runSolver(model);
        ASSERT_EQ(run.exitCode, 0) << run.errorText;
        const auto& d = run.results.nodes.at(1);
        const double within = 0.005;
        EXPECT_NEAR(-d[0], tip.u, within * tip.u) << "PL^2/EI = " << tip.load;
        EXPECT_NEAR(-d[1], tip.v, within * tip.v) << "PL^2/EI = " << tip.load;
        EXPECT_NEAR(-d[2], tip.rotation, within * tip.rotation) << "PL^2/EI = " << tip.load;
        // The bar's own last point is the loaded tip, whose moment vanishes.
        const BarResults& bar = run.results.bars.at(0);
        EXPECT_NEAR(bar.uy.back(), d[1], 1e-12);
        EXPECT_NEAR(bar.moment.back(), 0, 1e-9 * tip.load);
    }
}

// The tip of the inextensible elastica of length 1 and EI = 1 under a transverse tip force of
// PL^2/EI = load that keeps its direction, found by shooting: x' = cos t, y' = sin t, t' = m,
// m' = P cos t from the clamp, integrated by Runge-Kutta in 4000 steps, with the clamp's moment
// bisected until the tip's vanishes (8000 steps agree to 1e-13).
const ElasticaTip elastica[] = {{0.5, 0.01591896, 0.16214358, 0.24453365},
                                {2, 0.16064172, 0.49345748, 0.78174983},
                                {6, 0.43458883, 0.74457115, 1.28369729},
                                {10, 0.55499560, 0.81060902, 1.43028554}};

// A nearly inextensible strip follows the elastica to the full load, however many bars it is cut
// into. One bar's twenty corotated pieces come within 1e-3 of it, ten bars' two hundred within
// 2e-4; a hundred and a thousand bars, whose pieces are short and stiff and whose far ends move
// far, come as close as their pieces allow.
TEST(NonlinearElastica, TipFollowsTheElasticaToTheFullLoad) {
    const struct {
        int bars;
        double within;
    } strips[] = {{1, 1e-3}, {10, 2e-4}, {100, 1e-6}, {1000, 1e-5}};
    for (const auto& strip : strips)
        for (const ElasticaTip& tip : elastica) {
            SCOPED_TRACE(std::to_string(strip.bars) +
                         " bars, PL^2/EI = " + std::to_string(tip.load));
            const SolverRun run = runSolver(tipLoadedCantilever(strip.bars, tip.load));
            ASSERT_EQ(run.exitCode, 0) << run.errorText;
            const auto& d = run.results.nodes.at(strip.bars);
            EXPECT_NEAR(-d[0], tip.u, strip.within);
            EXPECT_NEAR(-d[1], tip.v, strip.within);
            EXPECT_NEAR(-d[2], tip.rotation, strip.within);
        }
}

// A bar that carries one force through every section, with no load between its ends: at each
// point N is that force's part along the deformed bar's tangent there and V (dM/dx, as in the
// file) its part across it, towards the tangent's left. The tangent is the bar's undeformed
// direction turned by the point's own rotation.
void expectForceAlongTheTangent(const BarResults& bar, double direction,
                                const std::array<double, 2>& force, double within) {
    for (std::size_t i = 0; i < bar.normal.size(); ++i) {
        const double c = std::cos(direction + bar.rotation[i]);
        const double s = std::sin(direction + bar.rotation[i]);
        EXPECT_NEAR(bar.normal[i], c * force[0] + s * force[1], within) << "point " << i;
        EXPECT_NEAR(bar.shear[i], c * force[1] - s * force[0], within) << "point " << i;
    }
}

// The strip's clamp stays level, so its root carries the tip force across the bar and nothing
// along it; its tip has turned by the elastica's rotation, and the force there is split by it.
TEST(NonlinearInternalForces, CantileverCarriesItsTipForceInTheDeformedAxes) {
    const int bars = 10;
    for (const ElasticaTip& tip : elastica) {
        SCOPED_TRACE("PL^2/EI = " + std::to_string(tip.load));
        const SolverRun run = runSolver(tipLoadedCantilever(bars, tip.load));
        ASSERT_EQ(run.exitCode, 0) << run.errorText;
        const double within = 1e-3 * tip.load;
        for (const BarResults& bar : run.results.bars)
            expectForceAlongTheTangent(bar, 0, {0, -tip.load}, within);
        const BarResults& root = run.results.bars.front();
        EXPECT_NEAR(root.normal.front(), 0, within);
        EXPECT_NEAR(root.shear.front(), -tip.load, within);
        const BarResults& end = run.results.bars.back();
        EXPECT_NEAR(end.normal.back(), tip.load * std::sin(tip.rotation), within);
        EXPECT_NEAR(end.shear.back(), -tip.load * std::cos(tip.rotation), within);
    }
}

// Past Euler's load a small side load leads the column onto its buckled branch, far from
// straight; the level clamp still takes the side load across the bar and the axial load along it.
TEST(NonlinearInternalForces, BuckledColumnCarriesItsSideLoadAsShear) {
    const double axial = 1.25 * fixedColumnEulerLoad();
    const double side = 0.01 * axial;
    const SolverRun run = runSolver(fixedColumn(axial, side));
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    ASSERT_GT(run.results.nodes.at(1)[0], 1) << "not on the buckled branch";
    const double within = 1e-3 * axial;
    const BarResults& column = run.results.bars.at(0);
    expectForceAlongTheTangent(column, std::numbers::pi / 2, {side, -axial}, within);
    EXPECT_NEAR(column.normal.front(), -axial, within);
    EXPECT_NEAR(column.shear.front(), -side, within);
}

// With apex drop w the bars of the shallow truss are L(w) = sqrt(16 + (1 - w)^2) long, carry
// N = EA (L - L0) / L0 and hold the load P = -2 N (1 - w) / L exactly. Pressed down it softens,
// up to near its limit load, pulled up it stiffens.
TEST(NonlinearTruss, SoftensUnderCompressionAndStiffensUnderTension) {
    const double EA = 500, L0 = std::sqrt(17.0);
    for (const double load : {2.0, -2.0, 0.95 * shallowTrussLimitLoad()}) {
        const SolverRun linear = runSolver(shallowTruss(load, false));
        const SolverRun nonlinear = runSolver(shallowTruss(load, true));
        ASSERT_EQ(linear.exitCode, 0) << linear.errorText;
        ASSERT_EQ(nonlinear.exitCode, 0) << nonlinear.errorText;
        const double linearDrop = -linear.results.nodes.at(2)[1];
        const double drop = -nonlinear.results.nodes.at(2)[1];
        EXPECT_NEAR(nonlinear.results.nodes.at(2)[0], 0, 1e-12);
        if (load > 0)
            EXPECT_GT(drop, 1.2 * linearDrop);
        else
            EXPECT_LT(std::abs(drop), 0.9 * std::abs(linearDrop));

        const double L = std::hypot(4.0, 1 - drop);
        const double normal = EA * (L - L0) / L0;
        EXPECT_NEAR(shallowTrussLoad(drop), load, 1e-8 * std::abs(load));
        for (const BarResults& bar : nonlinear.results.bars)
            for (double n : bar.normal)
                EXPECT_NEAR(n, normal, 1e-8 * std::abs(normal));
        for (const auto& [node, reaction] : nonlinear.results.reactions)
            EXPECT_NEAR(reaction[1], load / 2, 1e-8 * std::abs(load)) << "node " << node;
    }
}

// A cantilever of length 1 and EI = 1 under an end moment of `turns` times 2 pi rolls up into
// that many circles; the tip turns through every one of them, a little in each increment.
TestModel rolledUpCantilever(double turns) {
    TestModel model;
    model.nonlinear = true;
    model.nodes.resize(2);
    model.nodes[0].fixed = {1, 1, 1};
    model.nodes[1].x = 1;
    model.nodes[1].load = {0, 0, turns * 2 * std::numbers::pi};
    model.bars.resize(1);
    model.bars[0].inertia = 0.001;
    model.bars[0].area = 1000;
    return model;
}

// One full circle brings the tip back to the support; fifty take more iterations than any run
// may use, and the run ends with its reason instead of going on for minutes.
TEST(NonlinearRolledUpCantilever, EndsWithinItsIterations) {
    const SolverRun circle = runSolver(rolledUpCantilever(1));
    ASSERT_EQ(circle.exitCode, 0) << circle.errorText;
    const auto& tip = circle.results.nodes.at(1);
    EXPECT_NEAR(tip[0], -1, 0.01);
    EXPECT_NEAR(tip[1], 0, 0.01);
    EXPECT_NEAR(tip[2], 2 * std::numbers::pi, 1e-6);

    const SolverRun fifty = runSolver(rolledUpCantilever(50));
    EXPECT_EQ(fifty.exitCode, 1);
    EXPECT_EQ(fifty.errorText.rfind("A análise não linear não converge a partir de ", 0), 0u)
        << fifty.errorText;
    EXPECT_TRUE(fifty.leftFiles.empty());
}

} // namespace
} // namespace quenoro::test
