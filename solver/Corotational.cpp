/*
 * Works out the corotational state of one beam or bar piece from the global displacements of its
 * ends: the deformed chord, the strains relative to it, the internal end forces and, when asked,
 * the tangent stiffness. relativeEndValues prepares corotate's input with the start's translation
 * removed, taking the differences in extended precision. largestTurn measures how far a trial
 * change of the displacements turns any chord or node.
 */
#include "Corotational.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quenoro {

namespace {

double wrapAngle(double a) {
    constexpr double pi = std::numbers::pi;
    // Maps any angle into [-pi, pi): for 3pi/2, floor((3pi/2 + pi) / 2pi) = 1, so the result is
    // 3pi/2 - 2pi = -pi/2. Without it, an end that has turned a full revolution would show as
    // strained.
    return a - 2 * pi * std::floor((a + pi) / (2 * pi));
}

} // namespace

CorotatedPiece corotate(const Piece& piece, const Vec6& d, double strainFactor, bool withTangent) {
    CorotatedPiece c;
    const double l0 = piece.length;
    const double c0 = piece.cosine;
    const double s0 = piece.sine;
    // Relative displacement of the ends, along and across the undeformed axis. The elongation
    // and the chord rotation come from it without subtracting lengths, so they keep their
    // precision when they are small against the piece.
    const double du = d(3) - d(0);
    const double dv = d(4) - d(1);
    const double along = c0 * du + s0 * dv;
    const double across = c0 * dv - s0 * du;
    const double dx = l0 * c0 + du;
    const double dy = l0 * s0 + dv;
    c.length = std::hypot(dx, dy);
    c.cosine = dx / c.length;
    c.sine = dy / c.length;
    // The deformed chord's angle from the undeformed axis; atan2 keeps it correct past a quarter
    // turn.
    c.chordRotation = std::atan2(across, l0 + along);
    // The deformed length squared less l0 squared is 2*l0*along + du^2 + dv^2, so this is (L^2 -
    // l0^2)/(L + l0) = L - l0, with no cancellation between two nearly equal lengths.
    const double elongation = (2 * l0 * along + du * du + dv * dv) / (c.length + l0);
    // Axial force from the elongation less the scaled free elongation strain*l0: EA = 1000, l0 =
    // 2, elongation 0.01 and no free strain give 1000 * 0.01 / 2 = 5.
    const double normal =
        piece.section.axial * (elongation - strainFactor * piece.strain.axial * l0) / l0;
    c.localDisplacement(3) = elongation;

    // r: derivative of the chord length, z/ln: derivative of the chord angle.
    Vec6 r;
    r << -c.cosine, -c.sine, 0, c.cosine, c.sine, 0;
    Vec6 z;
    z << c.sine, -c.cosine, 0, -c.sine, c.cosine, 0;
    c.force = normal * r;
    // Material part from the axial stiffness along r, plus a geometric part from the normal force
    // acting as the chord turns.
    if (withTangent)
        c.tangent = (piece.section.axial / l0) * r * r.transpose() +
                    (normal / c.length) * z * z.transpose();
    // Bar pieces stop here and carry normal force only; their localDisplacement rotations stay
    // zero.
    if (piece.bar)
        return c;

    // End rotations relative to the chord, wrapped, so turning the piece rigidly together with its
    // ends leaves them at zero.
    const double r1 = wrapAngle(d(2) - c.chordRotation);
    const double r2 = wrapAngle(d(5) - c.chordRotation);
    c.localDisplacement(2) = r1;
    c.localDisplacement(5) = r2;
    const double ei = piece.section.bending;
    const double bend = strainFactor * ei * piece.strain.curvature;
    // Elastic end moments of the 4EI/l, 2EI/l beam; the free curvature adds to the start moment
    // and subtracts from the end moment.
    const double m1 = ei / l0 * (4 * r1 + 2 * r2) + bend;
    const double m2 = ei / l0 * (2 * r1 + 4 * r2) - bend;
    // b1 and b2 are the derivatives of r1 and r2: the end's own rotation less the chord angle's
    // derivative, z / length.
    Vec6 b1 = -z / c.length;
    b1(2) += 1;
    Vec6 b2 = -z / c.length;
    b2(5) += 1;
    c.force += m1 * b1 + m2 * b2;
    if (withTangent) {
        const double k11 = 4 * ei / l0;
        const double k12 = 2 * ei / l0;
        c.tangent += k11 * (b1 * b1.transpose() + b2 * b2.transpose()) +
                     k12 * (b1 * b2.transpose() + b2 * b1.transpose()) +
                     ((m1 + m2) / (c.length * c.length)) * (r * z.transpose() + z * r.transpose());
    }
    return c;
}

Vec6 relativeEndValues(const Piece& piece, const Displacements& u) {
    const auto& dof = piece.dof;
    // A dof numbered below zero has no value and reads as zero; the differences are taken in long
    // double before the cast to double.
    const auto value = [&](int i) { return dof[i] >= 0 ? u[dof[i]] : 0.0L; };
    Vec6 relative;
    relative << 0, 0, static_cast<double>(value(2)), static_cast<double>(value(3) - value(0)),
        static_cast<double>(value(4) - value(1)), static_cast<double>(value(5));
    return relative;
}

double largestTurn(const Structure& structure, const Displacements& at,
                   const std::vector<double>& change) {
    double turn = 0;
    for (const Piece& piece : structure.pieces) {
        const auto& d = piece.dof;
        const double dx = piece.length * piece.cosine + static_cast<double>(at[d[3]] - at[d[0]]);
        const double dy = piece.length * piece.sine + static_cast<double>(at[d[4]] - at[d[1]]);
        const double across =
            dx * (change[d[4]] - change[d[1]]) - dy * (change[d[3]] - change[d[0]]);
        // To first order, the chord's turn is the cross product of the chord with the change in
        // its end difference, divided by the chord length squared.
        turn = std::max(turn, std::abs(across) / (dx * dx + dy * dy));
        for (int end : {2, 5})
            if (d[end] >= 0)
                turn = std::max(turn, std::abs(change[d[end]]));
    }
    return turn;
}

} // namespace quenoro
