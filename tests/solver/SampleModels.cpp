/*
 * Builds small test models and the exact loads their results are checked against. Each builder
 * starts from default nodes and bars and sets only what differs; bar ends are 1-based node
 * numbers. The shallow-truss and column helpers compute reference values by closed formulas, and
 * the limit load comes from a search over shallowTrussLoad.
 */
#include "SampleModels.h"

#include <cmath>
#include <numbers>

namespace quenoro::test {

TestModel cantilever() {
    TestModel model;
    model.nodes.resize(2);
    model.nodes[0].fixed = {1, 1, 1};
    model.nodes[1].x = 4;
    model.nodes[1].load = {0, -10, 0};
    model.bars.resize(1);
    return model;
}

void addChainOfBars(TestModel& model, TestBar bar) {
    // With n nodes this appends n-1 bars, bar k joining nodes k and k+1; with one node or none it
    // appends nothing.
    for (int node = 1; node < static_cast<int>(model.nodes.size()); ++node) {
        bar.start = node;
        bar.end = node + 1;
        model.bars.push_back(bar);
    }
}

TestModel tipLoadedCantilever(int bars, double load) {
    TestModel model;
    model.nonlinear = true;
    model.nodes.resize(bars + 1);
    model.nodes[0].fixed = {1, 1, 1};
    for (int i = 1; i <= bars; ++i)
        model.nodes[i].x = static_cast<double>(i) / bars;
    model.nodes[bars].load = {0, -load, 0};
    TestBar bar;
    bar.inertia = 0.001;
    bar.area = 4e6;
    addChainOfBars(model, bar);
    return model;
}

TestModel shallowTruss(double downwardLoad, bool nonlinear) {
    TestModel model;
    model.nonlinear = nonlinear;
    model.nodes.resize(3);
    // The first two directions are held and the third is left free at both base nodes.
    model.nodes[0].fixed = model.nodes[1].fixed = {1, 1, 0};
    model.nodes[1].x = 8;
    model.nodes[2].x = 4;
    model.nodes[2].y = 1;
    model.nodes[2].load = {0, -downwardLoad, 0};
    model.bars.resize(2);
    // Node number 3 is nodes[2], the apex.
    model.bars[0].end = model.bars[1].end = 3;
    model.bars[1].start = 2;
    for (TestBar& bar : model.bars)
        bar.frame = false;
    return model;
}

double shallowTrussLoad(double drop) {
    const double ea = 500;
    const double original = std::sqrt(17.0);
    const double length = std::hypot(4.0, 1 - drop);
    // At drop 0 the bars keep their length and at drop 1 they lie flat, so both ends give 0; at
    // drop 0.5 the length is 4.0311 against 4.1231 and the force is about 2.77.
    return -2 * ea * (length - original) / original * (1 - drop) / length;
}

double shallowTrussLimitLoad() {
    // The force rises to its largest at a drop between 0 and 1 and falls after it: a golden
    // section search.
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double low = 0, high = 1;
    while (high - low > 1e-12) {
        const double a = high - golden * (high - low);
        const double b = low + golden * (high - low);
        // Keeps the part of the bracket that holds the larger force, shrinking it by the golden
        // ratio each step until it is 1e-12 wide.
        if (shallowTrussLoad(a) < shallowTrussLoad(b))
            low = a;
        else
            high = b;
    }
    return shallowTrussLoad((low + high) / 2);
}

TestModel shallowArch(double crownLoad) {
    const int bars = 8;
    const double halfSpan = 4, rise = 1;
    // A chord of 8 with a rise of 1 gives a radius of (16 + 1) / 2 = 8.5.
    const double radius = (halfSpan * halfSpan + rise * rise) / (2 * rise);
    TestModel model;
    model.nonlinear = true;
    model.nodes.resize(bars + 1);
    for (int i = 0; i <= bars; ++i) {
        TestNode& node = model.nodes[i];
        node.x = 2 * halfSpan * i / bars;
        // The circle's centre lies 7.5 below the feet, so x = 0 and x = 8 give y = 0 and the crown
        // at x = 4 gives y = 1.
        node.y = std::sqrt(radius * radius - (node.x - halfSpan) * (node.x - halfSpan)) -
                 (radius - rise);
    }
    model.nodes.front().fixed = model.nodes.back().fixed = {1, 1, 0};
    model.nodes[bars / 2].load = {0, -crownLoad, 0};
    addChainOfBars(model, TestBar());
    return model;
}

TestModel fixedColumn(double axialLoad, double sideLoad) {
    TestModel model;
    model.nonlinear = true;
    model.nodes.resize(2);
    model.nodes[0].fixed = {1, 1, 1};
    model.nodes[1].y = 4;
    model.nodes[1].load = {sideLoad, -axialLoad, 0};
    model.bars.resize(1);
    model.bars[0].area = 500;
    return model;
}

double fixedColumnEulerLoad() {
    // EI = 10 and (2 L)^2 = 64 for L = 4 give about 1.542.
    return std::numbers::pi * std::numbers::pi * 10 / 64;
}

} // namespace quenoro::test
