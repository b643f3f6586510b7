/*
 * Draws a storeyed plane frame from a seed, using only raw mt19937 output, so the same seed gives
 * the same model on every platform. The nodes are laid out storey by storey. Then each storey gets
 * its columns, followed by its beams, each beam perhaps followed by a brace. Every value comes
 * from one Draw in a fixed sequence, so changing the order or the number of draws changes every
 * later value for a given seed.
 */
#include "RandomFrames.h"

#include <random>

namespace quenoro::test {

namespace {

// std::mt19937 is specified to the bit; the distributions of the standard library are not.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine(seed) {}
    double between(double low, double high) {
        // mt19937 yields 32-bit values, so dividing by 2^32 gives a number in [0, 1), and the
        // result lies in [low, high). For example, an output of 2^31 makes between(-0.5, 0.5)
        // return 0.
        return low + (high - low) * (engine() / 4294967296.0);
    }
    bool chance(double p) { return between(0, 1) < p; }
    // n must be positive, since n = 0 would divide by zero.
    int below(int n) { return static_cast<int>(engine() % static_cast<std::uint32_t>(n)); }

private:
    std::mt19937 engine;
};

TestBar member(Draw& draw, int start, int end) {
    TestBar bar;
    bar.start = start;
    bar.end = end;
    bar.modulus = 2e8;
    bar.height = draw.between(0.2, 0.4);
    bar.area = draw.between(0.004, 0.01);
    bar.centroid = bar.height / 2;
    bar.inertia = draw.between(4e-5, 2e-4);
    return bar;
}

} // namespace

TestModel randomFrame(std::uint32_t seed, bool nonlinear) {
    Draw draw(seed);
    TestModel model;
    model.nonlinear = nonlinear;
    const int bays = 2 + draw.below(2);
    const int storeys = 2 + draw.below(2);
    // Numbers nodes from 1, storey by storey: with 2 bays, storey 1, column 0 is node 1 * 3 + 0 +
    // 1 = 4.
    const auto number = [&](int storey, int column) { return storey * (bays + 1) + column + 1; };

    for (int storey = 0; storey <= storeys; ++storey)
        for (int column = 0; column <= bays; ++column) {
            TestNode node;
            node.x = 5.0 * column + draw.between(-0.5, 0.5);
            // Base nodes stay at y = 0, while upper nodes shift by up to 0.3.
            node.y = 3.0 * storey + (storey > 0 ? draw.between(-0.3, 0.3) : 0);
            if (storey == 0) {
                node.fixed = {1, 1, draw.chance(0.5) ? 1 : 0};
                // The && skips the draw for free directions, so the number of draws a base node
                // takes depends on its rotation flag.
                for (int d = 0; d < 3; ++d)
                    if (node.fixed[d] && draw.chance(0.3))
                        node.settlement[d] = draw.between(-2e-3, 2e-3);
            } else {
                // Elements of a braced list are evaluated left to right, so Fx, Fy and Mz are
                // drawn in that order on every compiler. Fy is never upward.
                node.load = {draw.between(-5, 5), draw.between(-10, 0), draw.between(-3, 3)};
            }
            model.nodes.push_back(node);
        }

    for (int storey = 1; storey <= storeys; ++storey) {
        for (int column = 0; column <= bays; ++column) {
            TestBar bar = member(draw, number(storey - 1, column), number(storey, column));
            // Column span loads, when present, act in X only.
            if (draw.chance(0.4))
                bar.global = {draw.between(-2, 2), draw.between(-2, 2), 0, 0};
            model.bars.push_back(bar);
        }
        for (int column = 0; column < bays; ++column) {
            TestBar bar = member(draw, number(storey, column), number(storey, column + 1));
            // Every beam carries a downward global load between 2 and 8 at each end.
            bar.global = {0, 0, draw.between(-8, -2), draw.between(-8, -2)};
            if (draw.chance(0.4))
                bar.local = {draw.between(-3, 3), draw.between(-3, 3), draw.between(-1, 1),
                             draw.between(-1, 1)};
            if (draw.chance(0.3))
                bar.temperature = {draw.between(-20, 20), draw.between(-20, 20), 1e-5};
            bar.hingeStart = draw.chance(0.25);
            bar.hingeEnd = draw.chance(0.25);
            model.bars.push_back(bar);
            if (draw.chance(0.5)) {
                const bool rising = draw.chance(0.5);
                // A rising brace runs from the lower-left node of the bay to the upper-right one,
                // and otherwise along the other diagonal. Its section is drawn before frame is
                // cleared, and it carries no span loads.
                TestBar brace = member(draw, number(storey - 1, rising ? column : column + 1),
                                       number(storey, rising ? column + 1 : column));
                brace.frame = false;
                model.bars.push_back(brace);
            }
        }
    }
    return model;
}

} // namespace quenoro::test
