#pragma once

#include "PieceMechanics.h"
#include "SparseSystem.h"
#include "Structure.h"

#include <vector>

namespace quenoro {

// An element strains in three ways only: it lengthens, and its ends turn against its chord. What
// its end nodes do beyond that moves it rigidly and must cost no force. A stiffness over its six
// end dofs, eliminated from a chain of short pieces, keeps that only roughly: its entries are
// large differences of larger ones, and the rounding left in them pushes back on a rigid motion.
// In a long chain of elements, whose far ends move far without straining much, those forces
// swamp the real ones. Rebuilt from its stiffness against the three strains, with the strains
// taken exactly from the end values, the element resists no rigid motion at all.

struct ElementChord {
    double cosine = 1, sine = 0, length = 0;
    double x = 0, y = 0; // start node
};
ElementChord chordOf(const Structure& structure, int element);

// Elongation, then the turns of the start and the end against the chord, in extended precision:
// they are small differences of the large end values of a far-moved element.
using Strains = Eigen::Matrix<long double, 3, 1>;
Strains strainsOf(const ElementChord& chord, const Vec6& endValues);

// Stiffness against the three strains, read from a stiffness over the end dofs (global axes):
// where the element's start is held and its end cannot move across the chord, only the strains
// are left.
Eigen::Matrix3d strainStiffness(const Mat6& endStiffness, const ElementChord& chord);

// The stiffness over the end dofs, in global axes, that resists the strains and nothing else.
Mat6 rigidFreeStiffness(const Eigen::Matrix3d& strainStiffness, const ElementChord& chord);

// The forces that the element's end nodes exert on it for the strains `q` (global axes).
Eigen::Matrix<long double, 6, 1> endForcesOf(const Eigen::Matrix3d& strainStiffness,
                                             const ElementChord& chord, const Strains& q);

// The stiffness over the end dofs (global axes) rebuilt from its block over the start's rotation
// and the end's dofs, where the start is held, so that translating the whole element costs no
// force at all. A tangent is no rigid-free stiffness: a deformed, loaded element resists being
// turned. Its translations are exact all the same.
Mat6 translationFree(const Mat6& endStiffness);

// The rigid motion (small rotations) that takes the element's chord to where its end values put
// it: the start node's translation and the chord's turn.
struct RigidMotion {
    long double ux = 0, uy = 0, turn = 0;
    double x = 0, y = 0; // the point that moves by (ux, uy)

    // The motion's X, Y and rotation at the point (px, py).
    Eigen::Matrix<long double, 3, 1> at(double px, double py) const;
};
RigidMotion rigidMotionOf(const ElementChord& chord, const Vec6& endValues);

// The elements' chords and strain stiffnesses, and the strain energy of a motion of the model
// nodes, which is zero for a mechanism's whatever its size.
class ElementStrainStiffness {
public:
    ElementStrainStiffness(const Structure& structure) : s(structure) {}

    void set(int element, const Mat6& endStiffness);
    const ElementChord& chord(int element) const { return chords[element]; }
    const Eigen::Matrix3d& stiffness(int element) const { return stiffnesses[element]; }

    // Twice the strain energy of the elements for `values` per dof.
    long double energy(const std::vector<double>& values) const;
    // Per equation of `system`: the force that the elements' strains for `values` (per dof)
    // take from its dof.
    std::vector<long double> forces(const SparseSystem& system,
                                    const std::vector<double>& values) const;

private:
    const Structure& s;
    std::vector<ElementChord> chords;
    std::vector<Eigen::Matrix3d> stiffnesses;
};

// The values of six dofs from a vector over all dofs, 0 where there is no dof (-1).
Vec6 endValuesOf(const std::array<int, 6>& dof, const std::vector<double>& values);

} // namespace quenoro
