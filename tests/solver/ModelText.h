#pragma once

#include <array>
#include <string>
#include <vector>

namespace quenoro::test {

// A compact plane-frame model for the tests, written out as the solver input file.

struct TestNode {
    double x = 0, y = 0;
    std::array<int, 3> fixed{};         // X, Y, rotation: 1 restrained
    std::array<double, 3> settlement{}; // on restrained directions
    std::array<double, 3> load{};       // Fx, Fy, Mz
};

struct TestBar {
    int start = 1, end = 2; // node numbers from 1
    bool frame = true;      // false: a bar element (hinged at both ends)
    bool hingeStart = false, hingeEnd = false;
    bool properties = true; // false: no property line
    double modulus = 1000, height = 0.5, area = 0.5, centroid = 0.25, inertia = 0.01;
    std::array<double, 4> global{}; // X start, X end, Y start, Y end
    std::array<double, 4> local{};  // transverse start, transverse end, axial start, axial end
    std::array<double, 3> temperature{0, 0, 1e-5}; // top, bottom, expansion
};

struct TestModel {
    bool nonlinear = false;
    std::vector<TestNode> nodes;
    std::vector<TestBar> bars;

    // The same model with every load, settlement and temperature times `factor`.
    TestModel scaled(double factor) const;
};

// The input file text: separator-delimited blocks, CR LF line ends, reals with ten decimals.
std::string defaultLibText(const TestModel& model);

} // namespace quenoro::test
