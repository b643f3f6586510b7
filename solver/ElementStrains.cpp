/*
 * Describes each element by three strains (its elongation and the turns of its two ends against
 * the chord) and maps between these and its six end dofs. strainStiffness reads the three-strain
 * stiffness from a condensed end stiffness. rigidFreeStiffness and endForcesOf carry it back to
 * the end dofs so that rigid motions cost nothing. ElementStrainStiffness stores a chord and a
 * strain stiffness for each element as set is called, then sums energy or forces over all of them
 * for given dof values.
 */
#include "ElementStrains.h"

#include <cmath>

namespace quenoro {

namespace {

using Vec6L = Eigen::Matrix<long double, 6, 1>;

// Local end values u1 v1 r1 u2 v2 r2 to the three strains.
Eigen::Matrix<double, 3, 6> strainsOfLocal(double length) {
    Eigen::Matrix<double, 3, 6> t = Eigen::Matrix<double, 3, 6>::Zero();
    t(0, 0) = -1;
    t(0, 3) = 1;
    // Both turn rows subtract the chord's turn (v2 - v1) / length, so a rigid rotation theta gives
    // r1 = r2 = theta and strains of zero.
    for (int end = 1; end <= 2; ++end) {
        t(end, 1) = 1 / length;
        t(end, 4) = -1 / length;
    }
    t(1, 2) = 1;
    t(2, 5) = 1;
    return t;
}

} // namespace

ElementChord chordOf(const Structure& s, int element) {
    const ElementSpan& span = s.elements[element];
    const auto& start = s.position[s.pieces[span.firstPiece].node[0]];
    const auto& end = s.position[s.pieces[span.firstPiece + span.pieceCount - 1].node[1]];
    ElementChord chord;
    // The chord runs from the first piece's start node to the last piece's end node, whatever the
    // inner nodes do.
    chord.length = std::hypot(end[0] - start[0], end[1] - start[1]);
    chord.cosine = (end[0] - start[0]) / chord.length;
    chord.sine = (end[1] - start[1]) / chord.length;
    chord.x = start[0];
    chord.y = start[1];
    return chord;
}

Strains strainsOf(const ElementChord& chord, const Vec6& u) {
    const long double dx = static_cast<long double>(u(3)) - u(0);
    const long double dy = static_cast<long double>(u(4)) - u(1);
    // The chord's turn to first order: the end difference across the chord, divided by its length.
    const long double turn = (chord.cosine * dy - chord.sine * dx) / chord.length;
    return Strains(chord.cosine * dx + chord.sine * dy, u(2) - turn, u(5) - turn);
}

Eigen::Matrix3d strainStiffness(const Mat6& endStiffness, const ElementChord& chord) {
    const Mat6 toLocal = globalToLocal(chord.cosine, chord.sine);
    const Mat6 local = toLocal * endStiffness * toLocal.transpose();
    // With u1 = v1 = v2 = 0 in local axes, the strains equal u2, r1 and r2 exactly, so these rows
    // and columns form the strain stiffness.
    constexpr int slot[3] = {3, 2, 5}; // u2, r1, r2
    Eigen::Matrix3d k;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            k(i, j) = local(slot[i], slot[j]);
    return k;
}

Mat6 rigidFreeStiffness(const Eigen::Matrix3d& k, const ElementChord& chord) {
    const Eigen::Matrix<double, 3, 6> t =
        strainsOfLocal(chord.length) * globalToLocal(chord.cosine, chord.sine);
    // T^T k T: any end motion whose strains vanish, such as a rigid one, produces no force.
    return t.transpose() * k * t;
}

Eigen::Matrix<long double, 6, 1> endForcesOf(const Eigen::Matrix3d& k, const ElementChord& chord,
                                             const Strains& q) {
    const Strains f = k.cast<long double>() * q; // normal force, end moments
    // Moment balance: the end moments are held by a pair of shears across the chord; M1 = M2 = 3
    // over a length of 2 give a shear of 3.
    const long double shear = (f(1) + f(2)) / chord.length;
    const long double c = chord.cosine;
    const long double s = chord.sine;
    Vec6L end;
    // Equals rigidFreeStiffness times the end values, but is formed from the strains in long
    // double.
    end << -c * f(0) - s * shear, -s * f(0) + c * shear, f(1), c * f(0) + s * shear,
        s * f(0) - c * shear, f(2);
    return end;
}

Mat6 translationFree(const Mat6& k) {
    constexpr int slot[4] = {2, 3, 4, 5}; // r1, then the end's X, Y and rotation
    Eigen::Matrix4d held;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            held(i, j) = k(slot[i], slot[j]);
    // The start's rotation, the end's translation against the start's, the end's rotation.
    Eigen::Matrix<double, 4, 6> relative = Eigen::Matrix<double, 4, 6>::Zero();
    relative(0, 2) = 1;
    relative(1, 0) = -1;
    relative(1, 3) = 1;
    relative(2, 1) = -1;
    relative(2, 4) = 1;
    relative(3, 5) = 1;
    // A uniform translation such as (1, 1, 0, 1, 1, 0) gives relative values of zero and so no
    // force, while motion against a held start keeps the block's response.
    return relative.transpose() * held * relative;
}

Eigen::Matrix<long double, 3, 1> RigidMotion::at(double px, double py) const {
    // Small-rotation motion about (x, y): with ux = uy = 0, a turn of 0.1 moves the point one unit
    // to the right of it by 0.1 in Y.
    return {ux - turn * (py - y), uy + turn * (px - x), turn};
}

RigidMotion rigidMotionOf(const ElementChord& chord, const Vec6& u) {
    const long double dx = static_cast<long double>(u(3)) - u(0);
    const long double dy = static_cast<long double>(u(4)) - u(1);
    return RigidMotion{u(0), u(1), (chord.cosine * dy - chord.sine * dx) / chord.length, chord.x,
                       chord.y};
}

void ElementStrainStiffness::set(int element, const Mat6& endStiffness) {
    // Sized to the element count on the first call.
    if (chords.empty()) {
        chords.resize(s.elements.size());
        stiffnesses.resize(s.elements.size());
    }
    chords[element] = chordOf(s, element);
    stiffnesses[element] = strainStiffness(endStiffness, chords[element]);
}

long double ElementStrainStiffness::energy(const std::vector<double>& values) const {
    long double sum = 0;
    for (std::size_t e = 0; e < chords.size(); ++e) {
        const Strains q = strainsOf(chords[e], endValuesOf(s.elements[e].endDof, values));
        // q . K q for each element, twice its strain energy, summed in long double.
        sum += q.dot(stiffnesses[e].cast<long double>() * q);
    }
    return sum;
}

std::vector<long double> ElementStrainStiffness::forces(const SparseSystem& system,
                                                        const std::vector<double>& values) const {
    std::vector<long double> taken(system.equationCount(), 0.0L);
    for (std::size_t e = 0; e < chords.size(); ++e) {
        const auto& dof = s.elements[e].endDof;
        const auto f =
            endForcesOf(stiffnesses[e], chords[e], strainsOf(chords[e], endValuesOf(dof, values)));
        for (int i = 0; i < 6; ++i)
            if (system.equationOf(dof[i]) >= 0)
                taken[system.equationOf(dof[i])] += f(i);
    }
    return taken;
}

Vec6 endValuesOf(const std::array<int, 6>& dof, const std::vector<double>& values) {
    Vec6 v;
    for (int i = 0; i < 6; ++i)
        v(i) = dof[i] >= 0 ? values[dof[i]] : 0.0;
    return v;
}

} // namespace quenoro
