/*
 * Builds the closed-form beam, frame and truss cases that the solver tests compare against. Each
 * case holds a small model of nodes with supports, loads and settlements, and bars with span
 * loads, hinges and temperatures. It also holds the expected normal force, shear, moment, global X
 * and Y displacement and rotation along each bar as functions of the distance from the bar's
 * start, plus support reactions and some node displacements. inAxes turns a solution in the bar's
 * own axes into global displacements. unloaded builds the exact solution of a bar without span
 * load from its end displacements. EI = 10 and EA = 500 hold unless a case sets its own section.
 */
#include "ClosedFormCases.h"

#include <cmath>

namespace quenoro::test {

namespace {

// Bars of the default section: E = 1000, I = 0.01, A = 0.5.
constexpr double EI = 10;
constexpr double EA = 500;

// Wraps a number as a function of position that ignores its argument; none is the zero function,
// used where a quantity vanishes.
Along constant(double value) {
    return [value](double) { return value; };
}
const Along none = constant(0);

// fixed flags restraints and load gives node forces, both in X, Y, rotation order, as the tip
// force {0, -P, 0} and tip moment {0, 0, M0} show.
TestNode node(double x, double y, std::array<int, 3> fixed = {}, std::array<double, 3> load = {}) {
    TestNode n;
    n.x = x;
    n.y = y;
    n.fixed = fixed;
    n.load = load;
    return n;
}

// clamped holds all three degrees of freedom, pinned holds both translations, and roller holds
// only Y.
constexpr std::array<int, 3> clamped{1, 1, 1};
constexpr std::array<int, 3> pinned{1, 1, 0};
constexpr std::array<int, 3> roller{0, 1, 0};

// Node numbers are one-based, matching the reaction and displacement keys used by the cases.
TestBar bar(int start, int end) {
    TestBar b;
    b.start = start;
    b.end = end;
    return b;
}

// A bar along (c, s) with its solution in its own axes: axial u, transverse v, rotation.
BarSolution inAxes(double c, double s, Along n, Along v, Along m, Along axialU, Along transV,
                   Along rotation) {
    // Global displacements rotate the local pair by the bar direction: X = c u - s v and Y = s u +
    // c v. For a horizontal bar, c = 1 and s = 0, so X = u and Y = v.
    return BarSolution{n,
                       v,
                       m,
                       [=](double x) { return c * axialU(x) - s * transV(x); },
                       [=](double x) { return s * axialU(x) + c * transV(x); },
                       rotation};
}
// Used for horizontal bars whose solution has no axial displacement, so u is none.
BarSolution horizontal(Along n, Along v, Along m, Along transV, Along rotation) {
    return inAxes(1, 0, n, v, m, none, transV, rotation);
}

// A bar without span load between known end displacements (X, Y, rotation): axial
// displacement linear, deflection the cubic through both ends' deflections and rotations.
BarSolution unloaded(const TestNode& a, const TestNode& b, std::array<double, 3> da,
                     std::array<double, 3> db, double normal, double shear, Along moment) {
    // Projects each end's global displacements onto the bar's axes: u = c X + s Y along the bar, v
    // = -s X + c Y across it.
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    const double c = (b.x - a.x) / l;
    const double s = (b.y - a.y) / l;
    const double u1 = c * da[0] + s * da[1], u2 = c * db[0] + s * db[1];
    const double v1 = -s * da[0] + c * da[1], v2 = -s * db[0] + c * db[1];
    const double r1 = da[2], r2 = db[2];
    const Along u = [=](double x) { return u1 + (u2 - u1) * x / l; };
    // Hermite cubic in t = x / l: at t = 0 it gives v1 with slope r1, and at t = 1 it gives v2
    // with slope r2.
    const Along v = [=](double x) {
        const double t = x / l;
        return v1 * (1 - 3 * t * t + 2 * t * t * t) + r1 * l * (t - 2 * t * t + t * t * t) +
               v2 * (3 * t * t - 2 * t * t * t) + r2 * l * (t * t * t - t * t);
    };
    // Derivative of v with respect to x, so the rotation matches the slope of the deflection at
    // every point.
    const Along r = [=](double x) {
        const double t = x / l;
        return v1 * (-6 * t + 6 * t * t) / l + r1 * (1 - 4 * t + 3 * t * t) +
               v2 * (6 * t - 6 * t * t) / l + r2 * (3 * t * t - 2 * t);
    };
    // Normal force and shear are constant along an unloaded bar; the moment is passed in because
    // it varies linearly.
    return inAxes(c, s, constant(normal), constant(shear), moment, u, v, r);
}

// Clamped at node 1, with P down at the free node 2. The tip deflection is -PL³/(3EI) = -640/30 ≈
// -21.33, the tip rotation is -PL²/(2EI) = -8, and the clamp carries P = 10 and the moment PL =
// 40.
ClosedFormCase cantileverTipForce() {
    const double L = 4, P = 10;
    ClosedFormCase k{"CantileverTipForce", {}, {}, {}, {}};
    k.model.nodes = {node(0, 0, clamped), node(L, 0, {}, {0, -P, 0})};
    k.model.bars = {bar(1, 2)};
    k.bars = {horizontal(
        none, constant(-P), [=](double x) { return P * (L - x); },
        [=](double x) { return -P * x * x * (3 * L - x) / (6 * EI); },
        [=](double x) { return -P * (2 * L * x - x * x) / (2 * EI); })};
    k.reactions = {{1, {0, P, P * L}}};
    k.nodeDisplacements = {{2, {0, -P * L * L * L / (3 * EI), -P * L * L / (2 * EI)}}};
    return k;
}

// A moment M0 = 6 at the free end gives a constant moment -M0 along the bar. The deflection is M0
// x²/(2EI), which reaches 6 · 16 / 20 = 4.8 at the tip.
ClosedFormCase cantileverTipMoment() {
    const double L = 4, M0 = 6;
    ClosedFormCase k{"CantileverTipMoment", {}, {}, {}, {}};
    k.model.nodes = {node(0, 0, clamped), node(L, 0, {}, {0, 0, M0})};
    k.model.bars = {bar(1, 2)};
    k.bars = {horizontal(
        none, none, constant(-M0), [=](double x) { return M0 * x * x / (2 * EI); },
        [=](double x) { return M0 * x / EI; })};
    k.reactions = {{1, {0, 0, -M0}}};
    return k;
}

// A two-node beam from (0, 0) to (L, 0) carrying -w in the last global load entry. The triangular
// variant sets the entry before it to 0, so its load grows from zero at the start, which is why
// its larger reaction, wL/3, is at node 2.
TestModel uniformBeam(std::array<int, 3> startSupport, std::array<int, 3> endSupport, double L,
                      double w, bool triangular = false) {
    TestModel m;
    m.nodes = {node(0, 0, startSupport), node(L, 0, endSupport)};
    m.bars = {bar(1, 2)};
    m.bars[0].global = {0, 0, triangular ? 0 : -w, -w};
    return m;
}

// Pin and roller: each reaction is wL/2 = 7.5, and the midspan moment is -wL²/8 = -9.375, so
// sagging reads negative in these cases.
ClosedFormCase simplySupportedUniform() {
    const double L = 5, w = 3;
    ClosedFormCase k{"SimplySupportedUniform", uniformBeam(pinned, roller, L, w), {}, {}, {}};
    k.bars = {horizontal(
        none, [=](double x) { return -w * (L - 2 * x) / 2; },
        [=](double x) { return -w * x * (L - x) / 2; },
        [=](double x) { return -w * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); },
        [=](double x) { return -w * (L * L * L - 6 * L * x * x + 4 * x * x * x) / (24 * EI); })};
    k.reactions = {{1, {0, w * L / 2, 0}}, {2, {0, w * L / 2, 0}}};
    return k;
}

// The total load wL/2 = 7.5 splits into 2.5 at node 1 and 5 at node 2, toward the heavy end.
ClosedFormCase simplySupportedTriangular() {
    const double L = 5, w = 3;
    ClosedFormCase k{
        "SimplySupportedTriangular", uniformBeam(pinned, roller, L, w, true), {}, {}, {}};
    k.bars = {horizontal(
        none, [=](double x) { return -w * (L * L - 3 * x * x) / (6 * L); },
        [=](double x) { return -w * x * (L * L - x * x) / (6 * L); },
        [=](double x) {
            return -w * x * (7 * std::pow(L, 4) - 10 * L * L * x * x + 3 * std::pow(x, 4)) /
                   (360 * L * EI);
        },
        [=](double x) {
            return -w * (7 * std::pow(L, 4) - 30 * L * L * x * x + 15 * std::pow(x, 4)) /
                   (360 * L * EI);
        })};
    k.reactions = {{1, {0, w * L / 6, 0}}, {2, {0, w * L / 3, 0}}};
    return k;
}

// The end moments are wL²/12 = 6.25 and the midspan moment is -wL²/24 = -3.125, with the same sign
// convention as the simply supported case.
ClosedFormCase fixedFixedUniform() {
    const double L = 5, w = 3;
    ClosedFormCase k{"FixedFixedUniform", uniformBeam(clamped, clamped, L, w), {}, {}, {}};
    k.bars = {horizontal(
        none, [=](double x) { return -w * (L - 2 * x) / 2; },
        [=](double x) { return w * (L * L - 6 * L * x + 6 * x * x) / 12; },
        [=](double x) { return -w * x * x * (L - x) * (L - x) / (24 * EI); },
        [=](double x) { return -w * x * (L - x) * (L - 2 * x) / (12 * EI); })};
    k.reactions = {{1, {0, w * L / 2, w * L * L / 12}}, {2, {0, w * L / 2, -w * L * L / 12}}};
    return k;
}

// The reactions 3wL/20 = 2.25 and 7wL/20 = 5.25 add up to the total load 7.5. The end moments are
// wL²/30 = 2.5 at the light end and wL²/20 = 3.75 at the heavy end.
ClosedFormCase fixedFixedTriangular() {
    const double L = 5, w = 3;
    ClosedFormCase k{"FixedFixedTriangular", uniformBeam(clamped, clamped, L, w, true), {}, {}, {}};
    k.bars = {horizontal(
        none, [=](double x) { return w * x * x / (2 * L) - 3 * w * L / 20; },
        [=](double x) { return w * x * x * x / (6 * L) - 3 * w * L * x / 20 + w * L * L / 30; },
        [=](double x) {
            return -w / EI * (std::pow(x, 5) / (120 * L) - L * x * x * x / 40 + L * L * x * x / 60);
        },
        [=](double x) {
            return -w / EI * (std::pow(x, 4) / (24 * L) - 3 * L * x * x / 40 + L * L * x / 30);
        })};
    k.reactions = {{1, {0, 3 * w * L / 20, w * L * L / 30}},
                   {2, {0, 7 * w * L / 20, -w * L * L / 20}}};
    return k;
}

// Clamped at x = 0 and resting on a roller at x = L. The moment is wL²/8 = 9.375 at the clamp and
// exactly zero at x = L, since 1/8 - 5/8 + 1/2 = 0.
BarSolution proppedCantileverSolution(double L, double w) {
    return horizontal(
        none, [=](double x) { return -5 * w * L / 8 + w * x; },
        [=](double x) { return w * L * L / 8 - 5 * w * L * x / 8 + w * x * x / 2; },
        [=](double x) { return -w * x * x * (3 * L * L - 5 * L * x + 2 * x * x) / (48 * EI); },
        [=](double x) {
            return -w * (6 * L * L * x - 15 * L * x * x + 8 * x * x * x) / (48 * EI);
        });
}

ClosedFormCase proppedCantilever() {
    const double L = 5, w = 3;
    ClosedFormCase k{"ProppedCantilever", uniformBeam(clamped, roller, L, w), {}, {}, {}};
    k.bars = {proppedCantileverSolution(L, w)};
    // The reactions are 5wL/8 = 9.375 at the clamp and 3wL/8 = 5.625 at the roller.
    k.reactions = {{1, {0, 5 * w * L / 8, w * L * L / 8}}, {2, {0, 3 * w * L / 8, 0}}};
    return k;
}

// A hinge at the end of a beam clamped at both ends: the propped cantilever again, the bar end
// turning while its clamped node does not.
ClosedFormCase hingedEndEqualsPropped() {
    const double L = 5, w = 3;
    ClosedFormCase k{"HingedEndEqualsPropped", uniformBeam(clamped, clamped, L, w), {}, {}, {}};
    // Only the bar end turns at the hinge. Node 2 keeps zero rotation, while the bar's own
    // rotation at x = L is wL³/(48EI) = 375/480 ≈ 0.78.
    k.model.bars[0].hingeEnd = true;
    k.bars = {proppedCantileverSolution(L, w)};
    k.reactions = {{1, {0, 5 * w * L / 8, w * L * L / 8}}, {2, {0, 3 * w * L / 8, 0}}};
    k.nodeDisplacements = {{2, {0, 0, 0}}};
    return k;
}

// A frame element hinged at both ends on two pins: a simply supported beam whose nodes have
// no rotation of their own.
ClosedFormCase hingedBothEnds() {
    ClosedFormCase k = simplySupportedUniform();
    k.name = "FrameHingedAtBothEnds";
    // Node 2 changes from a roller to a pin, adding an X restraint. That restraint takes no
    // reaction here, because no load acts along X.
    k.model.nodes[1].fixed = pinned;
    k.model.bars[0].hingeStart = k.model.bars[0].hingeEnd = true;
    k.nodeDisplacements = {{1, {0, 0, 0}}, {2, {0, 0, 0}}};
    return k;
}

// A bar element spans its load like a simply supported beam and passes it to its nodes.
ClosedFormCase barElementWithSpanLoad() {
    ClosedFormCase k = simplySupportedUniform();
    k.name = "BarElementWithSpanLoad";
    k.model.nodes[1].fixed = pinned;
    // frame = false makes this a bar element, yet its span load must still give the simply
    // supported forces and deflection, with zero node rotations.
    k.model.bars[0].frame = false;
    k.nodeDisplacements = {{1, {0, 0, 0}}, {2, {0, 0, 0}}};
    return k;
}

// Two equal cantilevers joined by a hinge that carries a force: each takes half of it.
ClosedFormCase hingeJoiningCantilevers() {
    // h = P/2 = 5 per cantilever. Each tip then deflects -hL³/(3EI) = -320/30 ≈ -10.67, the same
    // at the shared node from either side.
    const double L = 4, P = 10, h = P / 2;
    ClosedFormCase k{"HingeJoiningCantilevers", {}, {}, {}, {}};
    k.model.nodes = {node(0, 0, clamped), node(L, 0, {}, {0, -P, 0}), node(2 * L, 0, clamped)};
    k.model.bars = {bar(1, 2), bar(2, 3)};
    // The hinge at the end of bar 1 releases the moment at node 2, so both moment functions vanish
    // there: h(L - x) at x = L, and h x at x = 0.
    k.model.bars[0].hingeEnd = true;
    k.bars = {horizontal(
                  none, constant(-h), [=](double x) { return h * (L - x); },
                  [=](double x) { return -h * x * x * (3 * L - x) / (6 * EI); },
                  [=](double x) { return -h * (2 * L * x - x * x) / (2 * EI); }),
              horizontal(
                  none, constant(h), [=](double x) { return h * x; },
                  [=](double x) {
                      // r is the distance from the clamped node 3, mirroring the left cantilever.
                      // The rotation's sign flips because r runs against x.
                      const double r = L - x;
                      return -h * r * r * (3 * L - r) / (6 * EI);
                  },
                  [=](double x) {
                      const double r = L - x;
                      return h * (2 * L * r - r * r) / (2 * EI);
                  })};
    k.reactions = {{1, {0, h, h * L}}, {3, {0, h, -h * L}}};
    return k;
}

// A cantilever from (0, 0) to (3, 4) under a uniform load: a vertical load per unit length
// splits into transverse 0.6 and axial 0.8 parts, a transverse one does not.
ClosedFormCase inclinedCantilever(bool localLoad) {
    // c = 3/5 and s = 4/5 give the direction of the bar of length 5 from (0, 0) to (3, 4).
    const double L = 5, w = 3, c = 0.6, s = 0.8;
    ClosedFormCase k{localLoad ? "InclinedLocalLoad" : "InclinedGlobalLoad", {}, {}, {}, {}};
    k.model.nodes = {node(0, 0, clamped), node(3, 4)};
    k.model.bars = {bar(1, 2)};
    if (localLoad)
        k.model.bars[0].local = {-w, -w, 0, 0};
    else
        k.model.bars[0].global = {0, 0, -w, -w};
    // A global load acts across the bar only with -c w = -1.8 and along it with -s w = -2.4; a
    // local load is wholly transverse.
    const double qt = localLoad ? -w : -c * w;
    const double p = localLoad ? 0 : -s * w;
    k.bars = {inAxes(
        c, s, [=](double x) { return p * (L - x); }, [=](double x) { return qt * (L - x); },
        [=](double x) { return -qt * (L - x) * (L - x) / 2; },
        [=](double x) { return p * (L * x - x * x / 2) / EA; },
        [=](double x) { return qt * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * EI); },
        [=](double x) { return qt * x * (3 * L * L - 3 * L * x + x * x) / (6 * EI); })};
    // For a local load the resultant is perpendicular to the bar, giving (-s w L, c w L) = (-12,
    // 9) and moment wL²/2 = 37.5. For a global load the clamp takes the vertical wL = 15 and the
    // moment 1.5wL = 22.5, the resultant acting at x = 1.5.
    k.reactions = {{1, localLoad ? std::array<double, 3>{-s * w * L, c * w * L, w * L * L / 2}
                                 : std::array<double, 3>{0, w * L, 1.5 * w * L}}};
    return k;
}

// Bars AC, CB and AB of a triangle, loaded at its apex: forces by statics, displacements by
// virtual work.
ClosedFormCase truss() {
    // A is pinned at (0, 0), B is a roller at (8, 0), and apex C at (4, 3) carries P downward; AC
    // and CB are each 5 long.
    const double P = 10;
    ClosedFormCase k{"TrussStaticsAndVirtualWork", {}, {}, {}, {}};
    k.model.nodes = {node(0, 0, pinned), node(8, 0, roller), node(4, 3, {}, {0, -P, 0})};
    k.model.bars = {bar(1, 3), bar(3, 2), bar(1, 2)};
    for (TestBar& b : k.model.bars)
        b.frame = false;
    const std::array<double, 3> a{0, 0, 0};
    // B slides 16P/(3EA) ≈ 0.1067 along X. C moves 8P/(3EA) ≈ 0.0533 in X and -10.5P/EA = -0.21 in
    // Y.
    const std::array<double, 3> b{16 * P / (3 * EA), 0, 0};
    const std::array<double, 3> c{8 * P / (3 * EA), -10.5 * P / EA, 0};
    // Gives both ends the rigid rotation of the chord, its cross product with the relative
    // displacement divided by l². The Hermite cubic in unloaded then stays a straight line.
    const auto chord = [](const TestNode& from, const TestNode& to, std::array<double, 3> df,
                          std::array<double, 3> dt) {
        const double l = std::hypot(to.x - from.x, to.y - from.y);
        const double rotation =
            (-(to.y - from.y) * (dt[0] - df[0]) + (to.x - from.x) * (dt[1] - df[1])) / (l * l);
        df[2] = dt[2] = rotation;
        return std::array{df, dt};
    };
    const auto& n = k.model.nodes;
    const auto ac = chord(n[0], n[2], a, c);
    const auto cb = chord(n[2], n[1], c, b);
    const auto ab = chord(n[0], n[1], a, b);
    // Statics: each sloping bar carries (P/2)/(3/5) = 5P/6 ≈ 8.33 in compression, and AB takes its
    // horizontal part 2P/3 ≈ 6.67 in tension.
    k.bars = {unloaded(n[0], n[2], ac[0], ac[1], -5 * P / 6, 0, none),
              unloaded(n[2], n[1], cb[0], cb[1], -5 * P / 6, 0, none),
              unloaded(n[0], n[1], ab[0], ab[1], 2 * P / 3, 0, none)};
    k.reactions = {{1, {0, P / 2, 0}}, {2, {0, P / 2, 0}}};
    k.nodeDisplacements = {{2, b}, {3, c}};
    return k;
}

// Fixed-base portal, columns 4 high, beam 6 long, all with EI = 1 and nearly rigid axially,
// pushed sideways at the top: slope-deflection gives the sway 64H/15, the joint rotations
// 12H/15 clockwise and the end moments 1.2H at the bases, 0.8H at the joints.
ClosedFormCase portalFrame() {
    const double H = 10;
    ClosedFormCase k{"PortalFrame", {}, {}, {}, {}};
    k.model.nodes = {node(0, 0, clamped), node(0, 4, {}, {H, 0, 0}), node(6, 4),
                     node(6, 0, clamped)};
    k.model.bars = {bar(1, 2), bar(2, 3), bar(4, 3)};
    for (TestBar& b : k.model.bars) {
        // With E = 1000 this gives EI = 1 and EA = 1e8, so axial strain is tiny next to bending.
        b.inertia = 0.001;
        b.area = 1e5;
    }
    const std::array<double, 3> base{0, 0, 0};
    // Both top nodes take the same sway 64H/15 ≈ 42.67 and rotation -12H/15 = -8, since the beam
    // barely stretches.
    const std::array<double, 3> top{64 * H / 15, 0, -12 * H / 15};
    const auto& n = k.model.nodes;
    // The column moment runs from 1.2H = 12 at the base to 1.2H - 0.5H · 4 = -0.8H at the joint.
    const auto column = [=](double x) { return 1.2 * H - 0.5 * H * x; };
    // The beam carries normal force -H/2 = -5 and shear 4H/15 ≈ 2.67. Its moment goes from -0.8H =
    // -8 to -8 + 2.67 · 6 = 8.
    k.bars = {unloaded(n[0], n[1], base, top, 4 * H / 15, -0.5 * H, column),
              unloaded(n[1], n[2], top, top, -H / 2, 4 * H / 15,
                       [=](double x) { return -0.8 * H + 4 * H / 15 * x; }),
              unloaded(n[3], n[2], base, top, -4 * H / 15, -0.5 * H, column)};
    k.reactions = {{1, {-H / 2, -4 * H / 15, 1.2 * H}}, {4, {-H / 2, 4 * H / 15, 1.2 * H}}};
    k.nodeDisplacements = {{2, top}, {3, top}};
    k.tolerance = 1e-6; // the hand solution ignores the small axial strains
    return k;
}

ClosedFormCase uniformTemperature() {
    // A fully restrained bar heated evenly: the blocked free strain α dT = 2e-4 gives normal force
    // -EA α dT = -0.1 and X reactions of ±0.1.
    const double L = 5, dT = 20, alpha = 1e-5;
    ClosedFormCase k{"UniformTemperatureFixedFixed", {}, {}, {}, {}};
    k.model.nodes = {node(0, 0, clamped), node(L, 0, clamped)};
    k.model.bars = {bar(1, 2)};
    k.model.bars[0].temperature = {dT, dT, alpha};
    k.bars = {horizontal(constant(-EA * alpha * dT), none, none, none, none)};
    k.reactions = {{1, {EA * alpha * dT, 0, 0}}, {2, {-EA * alpha * dT, 0, 0}}};
    return k;
}

// Top 10, bottom 30 degrees, section 0.5 high with its centroid 0.2 above the bottom: free
// curvature 20a/0.5 bending upwards and free strain a(30 - 20 * 0.4), no forces.
ClosedFormCase temperatureGradient() {
    const double L = 4, alpha = 1e-5;
    // The curvature comes from the 20-degree difference over depth 0.5, giving 4e-4. The strain
    // uses the centroid temperature 30 - 20 · 0.2 / 0.5 = 22, giving 2.2e-4.
    const double curvature = alpha * 20 / 0.5;
    const double strain = alpha * (30 - 20 * 0.2 / 0.5);
    ClosedFormCase k{"TemperatureGradientCantilever", {}, {}, {}, {}};
    k.model.nodes = {node(0, 0, clamped), node(L, 0)};
    k.model.bars = {bar(1, 2)};
    k.model.bars[0].temperature = {10, 30, alpha};
    k.model.bars[0].centroid = 0.2;
    // A free cantilever carries no forces; its tip moves 8.8e-4 axially, deflects 4e-4 · 16 / 2 =
    // 3.2e-3 and turns 1.6e-3.
    k.bars = {inAxes(
        1, 0, none, none, none, [=](double x) { return strain * x; },
        [=](double x) { return curvature * x * x / 2; }, [=](double x) { return curvature * x; })};
    k.reactions = {{1, {0, 0, 0}}};
    return k;
}

ClosedFormCase settlement() {
    const double L = 4, d = 0.01;
    ClosedFormCase k{"SettlementFixedFixed", {}, {}, {}, {}};
    k.model.nodes = {node(0, 0, clamped), node(L, 0, clamped)};
    // Node 2 settles d = 0.01 downward, in the same X, Y, rotation order as the loads.
    k.model.nodes[1].settlement = {0, -d, 0};
    k.model.bars = {bar(1, 2)};
    // A clamped-clamped bar with one end settling: m0 = 6EId/L² = 0.0375 and v0 = 12EId/L³ =
    // 0.01875.
    const double m0 = 6 * EI * d / (L * L);
    const double v0 = 12 * EI * d / (L * L * L);
    // The deflection is the Hermite shape from 0 to -d, with zero slope at both ends, as the
    // clamps require.
    k.bars = {horizontal(
        none, constant(-v0), [=](double x) { return m0 - v0 * x; },
        [=](double x) { return -d * (3 * x * x / (L * L) - 2 * x * x * x / (L * L * L)); },
        [=](double x) { return -d * (6 * x / (L * L) - 6 * x * x / (L * L * L)); })};
    k.reactions = {{1, {0, v0, m0}}, {2, {0, -v0, m0}}};
    k.nodeDisplacements = {{2, {0, -d, 0}}};
    return k;
}

} // namespace

// Each call builds every case afresh; hingedBothEnds and barElementWithSpanLoad each start from
// their own new copy of simplySupportedUniform.
std::vector<ClosedFormCase> closedFormCases() {
    return {cantileverTipForce(),
            cantileverTipMoment(),
            simplySupportedUniform(),
            simplySupportedTriangular(),
            fixedFixedUniform(),
            fixedFixedTriangular(),
            proppedCantilever(),
            hingedEndEqualsPropped(),
            hingedBothEnds(),
            barElementWithSpanLoad(),
            hingeJoiningCantilevers(),
            inclinedCantilever(false),
            inclinedCantilever(true),
            truss(),
            portalFrame(),
            uniformTemperature(),
            temperatureGradient(),
            settlement()};
}

} // namespace quenoro::test
