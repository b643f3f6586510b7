#pragma once

#include "ModelText.h"

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace quenoro::test {

using Along = std::function<double(double)>; // of the distance from the bar's start

// Hand solution of one bar: internal forces in the signs of the result files (N tension
// positive, M positive with the +y fibre in tension, V = dM/dx) and global displacements.
struct BarSolution {
    Along normal, shear, moment, ux, uy, rotation;
};

struct ClosedFormCase {
    std::string name;
    TestModel model;
    std::vector<BarSolution> bars;
    std::map<int, std::array<double, 3>> reactions;         // node number -> Rx, Ry, Mz
    std::map<int, std::array<double, 3>> nodeDisplacements; // checked in "desnov"
    double tolerance = 1e-9; // relative to the largest value of each kind
};

// Linear cases with their closed-form solutions.
std::vector<ClosedFormCase> closedFormCases();

inline void PrintTo(const ClosedFormCase& k, std::ostream* out) {
    *out << k.name;
}

} // namespace quenoro::test
