/*
 * Builds a rectangular frame test model with bays + 1 columns and storeys + 1 levels of nodes, 6
 * apart across and 3 apart up. For each storey it then adds the columns from the level below,
 * followed by the beams along that level, each a copy of one shared section. Bars refer to nodes
 * by the numbers `at` gives, which match the order the nodes are pushed.
 */
#include "RectangularFrame.h"

#include <algorithm>
#include <cmath>

namespace quenoro::bench {

test::TestModel rectangularFrame(int bars, bool nonlinear) {
    // Twice as many storeys as bays; a storey has bays + 1 columns and bays beams.
    const int bays = std::max(1, static_cast<int>(std::lround(std::sqrt(bars / 4.0))));
    // Each storey adds bays + 1 columns and bays beams, 2 * bays + 1 bars. For 1000 bars: bays =
    // lround(sqrt(250)) = 16 and storeys = lround(1000 / 33) = 30, which gives 30 * 33 = 990 bars.
    const int storeys = std::max(1, static_cast<int>(std::lround(bars / (2.0 * bays + 1))));
    // Node numbers start at 1 and run column by column within a level, level by level, matching
    // the push order below. For example, storey 1, column 0 with 16 bays is node 18.
    const auto at = [&](int storey, int column) { return storey * (bays + 1) + column + 1; };

    test::TestModel model;
    model.nonlinear = nonlinear;
    for (int storey = 0; storey <= storeys; ++storey)
        for (int column = 0; column <= bays; ++column) {
            test::TestNode node;
            node.x = 6.0 * column;
            node.y = 3.0 * storey;
            // Every node on the bottom level is fixed, and only the leftmost node of each upper
            // level carries the load.
            if (storey == 0)
                node.fixed = {1, 1, 1};
            else if (column == 0)
                node.load = {10, 0, 0};
            model.nodes.push_back(node);
        }
    test::TestBar section;
    section.modulus = 25e6;
    section.height = 0.6;
    section.area = 0.24;
    section.centroid = 0.3;
    section.inertia = 0.0072;
    for (int storey = 1; storey <= storeys; ++storey) {
        for (int column = 0; column <= bays; ++column) {
            test::TestBar bar = section;
            bar.start = at(storey - 1, column);
            bar.end = at(storey, column);
            model.bars.push_back(bar);
        }
        for (int column = 0; column < bays; ++column) {
            test::TestBar bar = section;
            bar.start = at(storey, column);
            bar.end = at(storey, column + 1);
            // Only beams get this global load; columns keep the section's default.
            bar.global = {0, 0, -20, -20};
            model.bars.push_back(bar);
        }
    }
    return model;
}

} // namespace quenoro::bench
