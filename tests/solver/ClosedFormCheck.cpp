/*
 * Checks one solver run against a case's hand solution, scaled by a load factor. expectClosedForm
 * first checks the run and the counts of nodes, bars and points. It then compares each bar's
 * forces and displacements at its 21 points, the nodal displacements and the reactions. Tolerances
 * come from scalesOf, so each kind of value is judged against its own largest magnitude. It ends
 * with expectBalanced, which checks that the reactions and appliedLoads' resultant sum to zero
 * about the origin.
 */
#include "ClosedFormCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quenoro::test {

namespace {

// Result points per bar: 20 segments give 21 points, at x = l * p / 20 for p = 0..20.
constexpr int points = 21;

// Node numbers are 1-based, so node n is nodes[n - 1].
double lengthOf(const TestModel& model, const TestBar& bar) {
    const TestNode& a = model.nodes[bar.start - 1];
    const TestNode& b = model.nodes[bar.end - 1];
    return std::hypot(b.x - a.x, b.y - a.y);
}

struct Scales {
    double force = 0, translation = 0, rotation = 0;
};

// Samples every hand solution at the result points and keeps the largest magnitude of forces,
// translations and rotations. Reactions also count toward the force scale. Each scale is
// multiplied by factor so that it matches the scaled expectations: a largest |M| of 40 with factor
// 2 gives a force scale of 80, and a tolerance of 1e-9 then allows 8e-8.
Scales scalesOf(const ClosedFormCase& k, double factor) {
    Scales s;
    for (std::size_t b = 0; b < k.bars.size(); ++b) {
        const double l = lengthOf(k.model, k.model.bars[b]);
        const BarSolution& e = k.bars[b];
        for (int p = 0; p < points; ++p) {
            const double x = l * p / (points - 1);
            s.force = std::max(
                {s.force, std::abs(e.normal(x)), std::abs(e.shear(x)), std::abs(e.moment(x))});
            s.translation = std::max({s.translation, std::abs(e.ux(x)), std::abs(e.uy(x))});
            s.rotation = std::max(s.rotation, std::abs(e.rotation(x)));
        }
    }
    for (const auto& [node, r] : k.reactions)
        for (double v : r)
            s.force = std::max(s.force, std::abs(v));
    s.force *= factor;
    s.translation *= factor;
    s.rotation *= factor;
    return s;
}

// Sum of the applied loads and their moment about the origin: nodal loads and the resultants
// of the linear distributions along the bars.
std::array<double, 3> appliedLoads(const TestModel& model) {
    std::array<double, 3> sum{};
    for (const TestNode& n : model.nodes) {
        sum[0] += n.load[0];
        sum[1] += n.load[1];
        // Moment about the origin of a force (Fx, Fy) at (x, y), plus the applied couple: Mz + x *
        // Fy - y * Fx.
        sum[2] += n.load[2] + n.x * n.load[1] - n.y * n.load[0];
    }
    for (const TestBar& bar : model.bars) {
        const TestNode& a = model.nodes[bar.start - 1];
        const TestNode& b = model.nodes[bar.end - 1];
        const double l = lengthOf(model, bar);
        const double c = (b.x - a.x) / l, s = (b.y - a.y) / l;
        // Components at the start and the end, global.
        const double qx[2] = {bar.global[0] + c * bar.local[2] - s * bar.local[0],
                              bar.global[1] + c * bar.local[3] - s * bar.local[1]};
        // local[0..1] lie across the bar at its start and end, along (-s, c); local[2..3] lie
        // along it, on (c, s). global[0..1] are the x parts and global[2..3] the y parts.
        const double qy[2] = {bar.global[2] + s * bar.local[2] + c * bar.local[0],
                              bar.global[3] + s * bar.local[3] + c * bar.local[1]};
        // Integral of q and of t*q over the bar for q linear from q0 to q1.
        const auto total = [&](const double* q) { return l * (q[0] + q[1]) / 2; };
        // For q from q0 to q1, the integral of t * q(t) over 0..l is l^2 (q0 + 2 q1) / 6. For a
        // uniform qy = -10 on a horizontal bar of 4 from the origin, total is -40 and this is -80,
        // the resultant times half the length.
        const auto firstMoment = [&](const double* q) { return l * l * (q[0] + 2 * q[1]) / 6; };
        sum[0] += total(qx);
        sum[1] += total(qy);
        // A point at distance t lies at (a.x + c t, a.y + s t), so the moment of the distribution
        // splits into the totals taken at the start plus the first moments along the direction.
        sum[2] += a.x * total(qy) + c * firstMoment(qy) - a.y * total(qx) - s * firstMoment(qx);
    }
    return sum;
}

// Loads times factor, plus every reported reaction moved to the origin, must sum to zero in both
// directions and in moment.
void expectBalanced(const ClosedFormCase& k, const ResultSet& r, double factor, double tolerance,
                    double scale) {
    std::array<double, 3> sum = appliedLoads(k.model);
    for (double& v : sum)
        v *= factor;
    for (const auto& [node, reaction] : r.reactions) {
        const TestNode& n = k.model.nodes[node - 1];
        sum[0] += reaction[0];
        sum[1] += reaction[1];
        sum[2] += reaction[2] + n.x * reaction[1] - n.y * reaction[0];
    }
    for (double v : sum)
        EXPECT_NEAR(v, 0, tolerance * scale + 1e-12) << "reactions do not balance the loads";
}

} // namespace

void expectClosedForm(const ClosedFormCase& k, const SolverRun& run, double factor,
                      double tolerance) {
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const ResultSet& r = run.results;
    int frames = 0;
    for (const TestBar& bar : k.model.bars)
        frames += bar.frame ? 1 : 0;
    // Each frame bar brings 4 inner nodes of its own into the node count; truss bars bring none.
    EXPECT_EQ(r.nodeCount, static_cast<int>(k.model.nodes.size()) + 4 * frames);
    ASSERT_EQ(r.barCount, static_cast<int>(k.bars.size()));

    const Scales s = scalesOf(k, factor);
    // Absolute slack, so that values whose expectation and scale are zero can still pass.
    const double floor = 1e-12 * factor;
    const auto near = [&](double actual, double expected, double scale, const char* what,
                          std::size_t bar, int point) {
        EXPECT_NEAR(actual, factor * expected, tolerance * scale + floor)
            << what << " of bar " << bar + 1 << " at point " << point + 1;
    };
    for (std::size_t b = 0; b < k.bars.size(); ++b) {
        const BarResults& got = r.bars[b];
        // Only normal and ux are size-checked; the other four series are read at the same 21
        // indices.
        ASSERT_EQ(got.segments, 20);
        ASSERT_EQ(got.normal.size(), std::size_t{points});
        ASSERT_EQ(got.ux.size(), std::size_t{points});
        const BarSolution& e = k.bars[b];
        const double l = lengthOf(k.model, k.model.bars[b]);
        for (int p = 0; p < points; ++p) {
            const double x = l * p / (points - 1);
            near(got.normal[p], e.normal(x), s.force, "N", b, p);
            near(got.shear[p], e.shear(x), s.force, "V", b, p);
            near(got.moment[p], e.moment(x), s.force, "M", b, p);
            near(got.ux[p], e.ux(x), s.translation, "ux", b, p);
            near(got.uy[p], e.uy(x), s.translation, "uy", b, p);
            near(got.rotation[p], e.rotation(x), s.rotation, "rz", b, p);
        }
        // The bar's ends move with its nodes.
        const int ends[2] = {k.model.bars[b].start, k.model.bars[b].end};
        for (int end = 0; end < 2; ++end) {
            // at() makes a missing end node fail the test instead of reading out of range.
            const auto& node = r.nodes.at(ends[end] - 1);
            const int p = end == 0 ? 0 : points - 1;
            EXPECT_NEAR(got.ux[p], node[0], tolerance * s.translation + floor);
            EXPECT_NEAR(got.uy[p], node[1], tolerance * s.translation + floor);
        }
    }
    // Components 0 and 1 are translations and component 2 a rotation, each with its own scale.
    for (const auto& [node, expected] : k.nodeDisplacements)
        for (int d = 0; d < 3; ++d)
            EXPECT_NEAR(r.nodes.at(node - 1)[d], factor * expected[d],
                        tolerance * (d < 2 ? s.translation : s.rotation) + floor)
                << "displacement " << d << " of node " << node;

    // Equal sizes, with each expected node present, mean the run reports no reaction beyond the
    // expected ones.
    ASSERT_EQ(r.reactions.size(), k.reactions.size());
    for (const auto& [node, expected] : k.reactions) {
        ASSERT_TRUE(r.reactions.count(node)) << "no reaction at node " << node;
        for (int d = 0; d < 3; ++d)
            EXPECT_NEAR(r.reactions.at(node)[d], factor * expected[d], tolerance * s.force + floor)
                << "reaction " << d << " of node " << node;
    }
    expectBalanced(k, r, factor, tolerance, s.force);
}

} // namespace quenoro::test
