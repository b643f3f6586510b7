// The arithmetic of the result drawings, without windows: colour ramp, interpolation weights,
// captions, checked reading of the result store and the lines of one bar.
#include "results/BarResultLines.h"
#include "results/ColorScale.h"
#include "results/CombinationResults.h"
#include "results/LagrangeShape.h"
#include "results/ResultCaptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct RampCase {
    double max, min, value;
    RampColor expected;
};

TEST(ColorScaleTest, RampFromRedAtTheMinimumToBlueAtTheMaximum) {
    const RampCase cases[] = {
        {10, -6, -6, {1, 0, 0}},        // minimum: red
        {10, -6, -4, {1, 0.5, 0}},      // t = 1/8
        {10, -6, -2, {1, 1, 0}},        // t = 1/4: yellow
        {10, -6, 2, {0, 1, 0}},         // halfway: green
        {10, -6, 6, {0, 1, 1}},         // t = 3/4: cyan
        {10, -6, 8, {0, 0.5, 1}},       // t = 7/8
        {10, -6, 10, {0, 0, 1}},        // maximum: blue
        {10, -6, 11, {0, 0, 1}},        // above: blue
        {10, -6, -7, {1, 0, 0}},        // below: red
        {5, 0, 0, {1, 0, 0}},           // a point value of 1e-13 is coloured as this 0
        {3, 3, 3, {1, 0, 0}},           // max = min: 0 / 0, red
        {3, 3, 4, {0, 0, 1}},           // above the single value: blue
        {3, 3, 2, {1, 0, 0}},           // below it: red
        {Inf, 0, 1, {1, 0, 0}},         // t = 0
        {1, 0, std::nan(""), {1, 0, 0}} // not a number: red
    };
    for (const RampCase& c : cases) {
        const RampColor got = ColorScale(c.max, c.min, c.value);
        EXPECT_DOUBLE_EQ(got.R, c.expected.R) << c.value << " in " << c.min << ".." << c.max;
        EXPECT_DOUBLE_EQ(got.G, c.expected.G) << c.value << " in " << c.min << ".." << c.max;
        EXPECT_DOUBLE_EQ(got.B, c.expected.B) << c.value << " in " << c.min << ".." << c.max;
    }
}

TEST(LagrangeShapeTest, WeightsInterpolateThroughTheEquallySpacedNodes) {
    // At its own node a weight is 1 and the others 0, exactly.
    for (int n : {1, 2, 5, 20}) {
        std::vector<double> phi(std::size_t(n) + 1);
        for (int i = 0; i <= n; ++i) {
            LagrangeShape(n, 2.0 * i / n - 1, phi);
            for (int j = 0; j <= n; ++j)
                EXPECT_EQ(phi[std::size_t(j)], i == j ? 1.0 : 0.0) << n << " " << i << " " << j;
        }
    }
    // Between the nodes: linear for n = 1, and a cubic reproduced exactly by n = 3.
    std::vector<double> phi(4);
    LagrangeShape(1, 0.5, phi);
    EXPECT_DOUBLE_EQ(phi[0], 0.25);
    EXPECT_DOUBLE_EQ(phi[1], 0.75);
    const auto cubic = [](double x) { return x * x * x - 2 * x + 1; };
    LagrangeShape(3, 0.3, phi);
    double value = 0;
    for (int j = 0; j <= 3; ++j)
        value += phi[std::size_t(j)] * cubic(2.0 * j / 3 - 1);
    EXPECT_NEAR(value, cubic(0.3), 1e-14);
    EXPECT_NEAR(std::accumulate(phi.begin(), phi.end(), 0.0), 1.0, 1e-15);
}

TEST(ResultCaptionsTest, KindScaleAndLegendTexts) {
    const std::pair<int, const char*> kinds[] = {{-1, "Deslocamento X"}, {-2, "Deslocamento Y"},
                                                 {-3, "Rotação Z"},      {1, "Força Normal"},
                                                 {2, "Força Cortante"},  {3, "Momento Fletor"}};
    for (const auto& [kind, caption] : kinds)
        EXPECT_EQ(KindCaption(kind), QString(caption));

    EXPECT_EQ(ScaleCaption(-1, 1.0), " Fator de Escala: 1");
    EXPECT_EQ(ScaleCaption(-3, 0.5), " Fator de Escala: 0.5");
    EXPECT_EQ(ScaleCaption(-2, 0.3), " Fator de Escala: 0.3");
    EXPECT_EQ(ScaleCaption(3, 1.0), " Fator de Escala: ");

    const std::array<QString, 9> expected = {"    10.00000", "     8.00000", "     6.00000",
                                             "     4.00000", "     2.00000", "     0.00000",
                                             "    -2.00000", "    -4.00000", "    -6.00000"};
    EXPECT_EQ(LegendTexts(10, -6), expected);
    EXPECT_EQ(LegendTexts(0.000001, 0)[0], "     0.00000");
    EXPECT_EQ(LegendTexts(123456789.5, 0)[0], "123456789.50000"); // wider, never cut
}

// A store of one bar and two combinations, the second left without results (its run did not
// start), with rows for 2 segments: 3 points, 10 slots.
class CombinationResultsTest : public testing::Test {
protected:
    void SetUp() override {
        store.CombEffortAlong = {{row(2), {}}};
        store.CombDispAlong = {{row(2), {}}};
        store.CombEffortExt = {{6, 4, -1, 2, -3, 5, -8, 8, 20}, std::vector<double>(8, 0.0)};
        store.CombDispExt = {{0, 0.1, -0.2, 0.3, -0.4, 0.5, -0.6}, std::vector<double>(7, 0.0)};
    }
    static std::vector<double> row(double segments) {
        std::vector<double> r(10, 0.0);
        r[0] = segments;
        return r;
    }
    ResultStore store;
};

TEST_F(CombinationResultsTest, BarRowsOnlyWhereTheRunLeftCompleteOnes) {
    const CombinationResults first(store, 0);
    ASSERT_TRUE(first.bar(0));
    EXPECT_EQ(first.bar(0)->n, 2);
    EXPECT_EQ(first.bar(0)->m, 3);
    EXPECT_FALSE(first.bar(1)) << "a bar drawn after the run";
    EXPECT_FALSE(first.bar(-1));
    EXPECT_FALSE(CombinationResults(store, 1).bar(0)) << "a combination whose run did not start";
    EXPECT_FALSE(CombinationResults(store, 2).bar(0)) << "a combination beyond the store";

    // Segment counts: 2.5 truncates to 2 like the reader's point count; below 1, beyond the row
    // or not a number gives no usable rows.
    const std::pair<double, bool> counts[] = {{2.5, true}, {0.5, false}, {0, false},
                                              {-2, false}, {3, false},   {std::nan(""), false},
                                              {Inf, false}};
    for (const auto& [count, usable] : counts) {
        store.CombEffortAlong[0][0][0] = count;
        EXPECT_EQ(bool(CombinationResults(store, 0).bar(0)), usable) << count;
    }
    store.CombEffortAlong[0][0][0] = 2;
    store.CombDispAlong[0][0].resize(9);
    EXPECT_FALSE(CombinationResults(store, 0).bar(0)) << "a displacement row too short";
}

TEST_F(CombinationResultsTest, ExtremesOfEachKind) {
    const CombinationResults results(store, 0);
    const std::tuple<int, double, double> kinds[] = {
        {-1, 0.1, -0.2}, {-2, 0.3, -0.4}, {-3, 0.5, -0.6}, {1, 4, -1}, {2, 2, -3}, {3, 5, -8}};
    for (const auto& [kind, max, min] : kinds) {
        ASSERT_TRUE(results.extremes(kind)) << kind;
        EXPECT_EQ(results.extremes(kind)->max, max) << kind;
        EXPECT_EQ(results.extremes(kind)->min, min) << kind;
    }
    EXPECT_FALSE(CombinationResults(store, 2).extremes(3));
    EXPECT_FALSE(CombinationResults(ResultStore{}, 0).extremes(-1));
}

TEST_F(CombinationResultsTest, DiagramScaleSetsTheLargestValueOfTheCombination) {
    const CombinationResults results(store, 0);
    // The extreme of larger magnitude stands position / 400 of the longest bar (6) away.
    EXPECT_DOUBLE_EQ(results.diagramScale(3, 10) * 8, 6.0 / 40); // M: |-8| > |5|
    EXPECT_DOUBLE_EQ(results.diagramScale(1, 100) * 4, 6.0 / 4); // N: 4
    EXPECT_DOUBLE_EQ(results.diagramScale(2, 50) * 3, 6.0 / 8);  // V: |-3| > |2|
    EXPECT_EQ(results.diagramScale(3, 0), 0.0);                  // collapsed onto the bars
    store.CombEffortExt[0][1] = store.CombEffortExt[0][2] = -1;  // |max| = |min|: the minimum
    EXPECT_DOUBLE_EQ(results.diagramScale(1, 10) * -1, -6.0 / 40);

    // Negligible against the largest force of all combinations, and no force at all (0 / 0).
    store.CombEffortExt[0][5] = 1e-12;
    store.CombEffortExt[0][6] = 0;
    EXPECT_EQ(results.diagramScale(3, 10), 0.0);
    store.CombEffortExt[0] = std::vector<double>(9, 0.0);
    store.CombEffortExt[0][0] = 6;
    EXPECT_EQ(results.diagramScale(3, 10), 0.0);
    EXPECT_EQ(CombinationResults(store, 2).diagramScale(3, 10), 0.0);
}

// One bar of 2 segments, points at 0, L/2 and L.
struct BarCase {
    BarEnds bar;
    std::vector<double> efforts;       // n, N at 3 points, V at 3, M at 3
    std::vector<double> displacements; // 0, then ux, uy, rz of each point
};

BarCase Horizontal() {
    return {{QVector3D(1, 2, 0), QVector3D(5, 2, 0), 4},
            {2, 1, 2, 3, -4, -5, -6, 10, 0, -10},
            {0, 0.1, -0.2, 0.01, 0.3, -0.4, 0.02, 0.5, -0.6, 0.03}};
}

void ExpectPoints(const std::vector<QVector3D>& got, const std::vector<QVector3D>& expected,
                  const char* what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[i][c], expected[i][c], 1e-6) << what << " vertex " << i << " " << c;
}

void ExpectColors(const std::vector<RampColor>& got, const std::vector<RampColor>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].R, expected[i].R, 1e-12) << "point " << i;
        EXPECT_NEAR(got[i].G, expected[i].G, 1e-12) << "point " << i;
        EXPECT_NEAR(got[i].B, expected[i].B, 1e-12) << "point " << i;
    }
}

TEST(BarResultLinesTest, DeformedShapeUsesUxAndUyForEveryDisplacementKind) {
    const BarCase c = Horizontal();
    const BarRows rows{2, 3, &c.efforts, &c.displacements};
    for (int kind : {-1, -2, -3}) {
        const BarResultLines lines = DrawBarResults(c.bar, rows, kind, 2.0, {1, -1});
        ExpectPoints(lines.finalPosition, {{1.2f, 1.6f, 0}, {3.6f, 1.2f, 0}, {6.0f, 0.8f, 0}},
                     "deformed shape");
        EXPECT_TRUE(lines.diagram.empty() && lines.borderStart.empty() && lines.borderEnd.empty());
        ExpectPoints(lines.colorLine, {{1, 2, 0.01f}, {3, 2, 0.01f}, {5, 2, 0.01f}}, "colour line");
    }
    // Factor 0: the shape lies on the bar.
    const BarResultLines flat = DrawBarResults(c.bar, rows, -2, 0.0, {1, -1});
    ExpectPoints(flat.finalPosition, {{1, 2, 0}, {3, 2, 0}, {5, 2, 0}}, "factor 0");

    // Colours by the kind's own quantity: uy from -0.6 (red) to -0.2 (blue); rz 0.01 .. 0.03.
    const BarResultLines uy = DrawBarResults(c.bar, rows, -2, 1.0, {-0.2, -0.6});
    ExpectColors(uy.colors, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}});
    const BarResultLines rz = DrawBarResults(c.bar, rows, -3, 1.0, {0.03, 0.01});
    ExpectColors(rz.colors, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
}

TEST(BarResultLinesTest, DiagramsLieLeftOfTheBarForPositiveValues) {
    const BarCase h = Horizontal();
    const BarRows rows{2, 3, &h.efforts, &h.displacements};
    // M: 10, 0, -10 at scale 0.1; the bar runs in +x, so its left is +y.
    const BarResultLines m = DrawBarResults(h.bar, rows, 3, 0.1, {10, -10});
    ExpectPoints(m.diagram, {{1, 3, 0}, {3, 2, 0}, {5, 1, 0}}, "M diagram");
    ExpectPoints(m.borderStart, {{1, 2, 0}, {1, 3, 0}}, "start closing line");
    ExpectPoints(m.borderEnd, {{5, 2, 0}, {5, 1, 0}}, "end closing line");
    ExpectColors(m.colors, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(m.finalPosition.empty());

    // The stored shear (already of inverted sign) is drawn as it is: -4, -5, -6.
    const BarResultLines v = DrawBarResults(h.bar, rows, 2, 1.0, {-4, -6});
    ExpectPoints(v.diagram, {{1, -2, 0}, {3, -3, 0}, {5, -4, 0}}, "V diagram");

    // A bar running up (+y): its left is -x. N 1, 2, 3.
    const BarEnds up{QVector3D(0, 0, 0), QVector3D(0, 3, 0), 3};
    const BarResultLines n = DrawBarResults(up, rows, 1, 0.5, {3, 1});
    ExpectPoints(n.diagram, {{-0.5f, 0, 0}, {-1, 1.5f, 0}, {-1.5f, 3, 0}}, "N diagram");
    ExpectPoints(n.borderEnd, {{0, 3, 0}, {-1.5f, 3, 0}}, "end closing line");
    ExpectPoints(n.colorLine, {{0, 0, 0.01f}, {0, 1.5f, 0.01f}, {0, 3, 0.01f}}, "colour line");

    // Scale 0: the diagram collapses onto the bar and the closing lines have no length.
    const BarResultLines flat = DrawBarResults(h.bar, rows, 3, 0.0, {10, -10});
    ExpectPoints(flat.diagram, {{1, 2, 0}, {3, 2, 0}, {5, 2, 0}}, "scale 0");
    ExpectPoints(flat.borderStart, {{1, 2, 0}, {1, 2, 0}}, "scale 0 closing line");
}

TEST(BarResultLinesTest, NegligibleAndEqualValuesColourRed) {
    BarCase c = Horizontal();
    c.efforts[7] = 1e-13; // M at the start
    c.efforts[8] = 5;
    c.efforts[9] = 2.5;
    const BarRows rows{2, 3, &c.efforts, &c.displacements};
    const BarResultLines m = DrawBarResults(c.bar, rows, 3, 0.1, {5, 0});
    ExpectColors(m.colors, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}});

    // Every value equal to the extremes of the combination: red.
    c.efforts[7] = c.efforts[8] = c.efforts[9] = 7;
    const BarResultLines same = DrawBarResults(c.bar, rows, 3, 0.1, {7, 7});
    ExpectColors(same.colors, std::vector<RampColor>(3, RampColor{1, 0, 0}));
}

} // namespace
