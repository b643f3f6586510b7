/*
 * Local stiffness matrices and nodal load vectors for beam and bar pieces, the global-to-local
 * rotation, and the values along a piece. Those values are integrated in closed form from the
 * start end's forces, the linear span loads and the free strain.
 */
#include "PieceMechanics.h"

namespace quenoro {

// Euler-Bernoulli terms: EA/l axially, and 12EI/l³, 6EI/l², 4EI/l and 2EI/l for bending.
Mat6 beamStiffness(double l, const Section& section) {
    const double a = section.axial / l;
    const double b = 12 * section.bending / (l * l * l);
    const double c = 6 * section.bending / (l * l);
    const double d = 4 * section.bending / l;
    const double e = 2 * section.bending / l;
    Mat6 k;
    k << a, 0, 0, -a, 0, 0,  //
        0, b, c, 0, -b, c,   //
        0, c, d, 0, -c, e,   //
        -a, 0, 0, a, 0, 0,   //
        0, -b, -c, 0, b, -c, //
        0, c, e, 0, -c, d;
    return k;
}

// A bar has only the axial terms; its transverse and rotation rows stay zero.
Mat6 barStiffness(double l, const Section& section) {
    const double a = section.axial / l;
    Mat6 k = Mat6::Zero();
    k(0, 0) = k(3, 3) = a;
    k(0, 3) = k(3, 0) = -a;
    return k;
}

namespace {

// Shares of a linear load over a length l at the start and the end, static.
void axialShares(double l, double start, double end, double& first, double& second) {
    // Static split of a linear load: with l = 6 and start = end = 1, each end gets 3, half the
    // total.
    first = l * (2 * start + end) / 6;
    second = l * (start + 2 * end) / 6;
}

} // namespace

Vec6 beamSpanLoads(double l, const PieceLoads& q) {
    const double qa = q.transverseStart;
    const double qb = q.transverseEnd;
    Vec6 f;
    axialShares(l, q.axialStart, q.axialEnd, f(0), f(3));
    // Clamped-end reactions of a linear load: a uniform q gives ql/2 at each end and ql²/12 as the
    // start moment.
    f(1) = l * (7 * qa + 3 * qb) / 20;
    f(2) = l * l * (3 * qa + 2 * qb) / 60;
    f(4) = l * (3 * qa + 7 * qb) / 20;
    // The end moment has the opposite sign: −ql²/12 for a uniform q.
    f(5) = -l * l * (2 * qa + 3 * qb) / 60;
    return f;
}

Vec6 barSpanLoads(double l, const PieceLoads& q) {
    Vec6 f = Vec6::Zero();
    axialShares(l, q.axialStart, q.axialEnd, f(0), f(3));
    // A bar carries its transverse load to its ends as the reactions of a simply supported span,
    // so the axial split applies.
    axialShares(l, q.transverseStart, q.transverseEnd, f(1), f(4));
    return f;
}

Vec6 freeStrainLoads(const Section& section, const FreeStrain& strain, bool bending) {
    Vec6 f = Vec6::Zero();
    // The free axial strain becomes EA·ε as a pair of opposite axial end forces.
    const double push = section.axial * strain.axial;
    f(0) = -push;
    f(3) = push;
    if (bending) {
        const double bend = section.bending * strain.curvature;
        f(2) = -bend;
        f(5) = bend;
    }
    return f;
}

Mat6 globalToLocal(double c, double s) {
    Mat6 t = Mat6::Zero();
    // n = 0 and n = 3 fill the same 3×3 block for the start node and the end node.
    for (int n = 0; n < 6; n += 3) {
        t(n, n) = c;
        t(n, n + 1) = s;
        t(n + 1, n) = -s;
        t(n + 1, n + 1) = c;
        t(n + 2, n + 2) = 1;
    }
    return t;
}

namespace {

// The integrals from 0 to x of the internal forces: with p(x) = pa + cp x and q(x) = qa + cq x,
//   N(x) = -X1 - pa x - cp x^2/2,   V(x) = -Y1 - qa x - cq x^2/2,
//   M(x) = Z1 - Y1 x - qa x^2/2 - cq x^3/6,
//   u' = e0 + N/EA,   v'' = k0 - M/EI.
struct SpanPolynomials {
    const PieceState& s;
    double cp, cq;

    // The load slopes per unit length make p(x) and q(x) linear from their start values.
    explicit SpanPolynomials(const PieceState& state)
        : s(state), cp((state.loads.axialEnd - state.loads.axialStart) / state.length),
          cq((state.loads.transverseEnd - state.loads.transverseStart) / state.length) {}

    double normal(double x) const { return -s.force(0) - x * (s.loads.axialStart + x * cp / 2); }
    double normalIntegral(double x) const {
        return -x * (s.force(0) + x * (s.loads.axialStart / 2 + x * cp / 6));
    }
    double shear(double x) const {
        return -s.force(1) - x * (s.loads.transverseStart + x * cq / 2);
    }
    double moment(double x) const {
        return s.force(2) - x * (s.force(1) + x * (s.loads.transverseStart / 2 + x * cq / 6));
    }
    double momentIntegral(double x) const { // from 0 to x
        return x * (s.force(2) -
                    x * (s.force(1) / 2 + x * (s.loads.transverseStart / 6 + x * cq / 24)));
    }
    double momentDoubleIntegral(double x) const { // of the above, from 0 to x
        return x * x *
               (s.force(2) / 2 -
                x * (s.force(1) / 6 + x * (s.loads.transverseStart / 24 + x * cq / 120)));
    }
    // Slope change and deflection from the start over x, without the start rotation.
    double slopeChange(double x) const {
        return s.strain.curvature * x - momentIntegral(x) / s.section.bending;
    }
    double bendingDeflection(double x) const {
        return s.strain.curvature * x * x / 2 - momentDoubleIntegral(x) / s.section.bending;
    }
    double startRotation() const {
        // A beam's start rotation is one of its end values.
        if (!s.bar)
            return s.displacement(2);
        const double l = s.length;
        // A bar's start rotation is the chord rotation (v2 − v1)/l, less the share that its
        // bending deflection over l brings.
        return (s.displacement(4) - s.displacement(1) - bendingDeflection(l)) / l;
    }
};

} // namespace

PointValues valuesAt(const PieceState& state, double x) {
    const SpanPolynomials span(state);
    const double r1 = span.startRotation();
    PointValues p;
    p.normal = span.normal(x);
    p.shear = span.shear(x);
    p.moment = span.moment(x);
    p.u = state.displacement(0) + state.strain.axial * x +
          span.normalIntegral(x) / state.section.axial;
    p.v = state.displacement(1) + r1 * x + span.bendingDeflection(x);
    p.rotation = r1 + span.slopeChange(x);
    return p;
}

PointValues valuesAtEnd(const PieceState& state) {
    PointValues p;
    p.normal = state.force(3);
    p.shear = state.force(4);
    // force(5) is exerted by the node on the piece, so the internal moment at the end has the
    // opposite sign.
    p.moment = -state.force(5);
    p.u = state.displacement(3);
    p.v = state.displacement(4);
    // A bar's end rotation is integrated over its length from the start rotation, in the same way
    // as at any point.
    if (state.bar) {
        const SpanPolynomials span(state);
        p.rotation = span.startRotation() + span.slopeChange(state.length);
    } else {
        p.rotation = state.displacement(5);
    }
    return p;
}

} // namespace quenoro
