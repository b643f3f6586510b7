/*
 * Sets up the result view tests: the main window with a column and a beam in the program's lists,
 * and a result store filled by hand for three combinations, with no solver run. SetUp adds the
 * nodes and bars, sizes the combination table to three and calls fillStore. fillStore writes each
 * bar's rows and each combination's extremes in the layout the drawings read, and setExtremes
 * fills the max/min slots. vertices and bar read back what the window drew, and ExpectVertices
 * compares those points.
 */
#pragma once

#include "../app/AppFixture.h"
#include "../support/LoadCaseEdits.h"

#include "model/Element.h"
#include "model/Node.h"
#include "scene/Lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// The main window shown with a small frame in the program's lists, a column from (0, 0) up to
// (0, 4) and a beam from there to (6, 4), and the results of three combinations put into the
// result store by hand: combination 1 holds the values below at the three points of each bar
// (two segments), combinations 2 and 3 the same times 2 and times -1.
class ResultViewFixture : public AppFixture {
protected:
    // Values at the start, middle and end point of one bar.
    struct BarValues {
        std::array<double, 3> N, V, M, ux, uy, rz;
    };
    static constexpr BarValues Column = {{-5, -5, -5}, {2, 2, 2}, {0, 4, 8},
                                         {0, 0.5, 1},  {0, 0, 0}, {0, -0.125, -0.25}};
    static constexpr BarValues Beam = {{-2, -2, -2}, {5, 0, -5}, {8, 16, 8},
                                       {1, 1, 1},    {0, -2, 0}, {-0.25, 0, 0.25}};
    // Combination c holds Factors[c] times the values, so index 0 is combination 1 and index 2
    // reverses every sign.
    static constexpr std::array<double, 3> Factors = {1, 2, -1};
    // The beam's length, stored as slot 0 of the first combination's force extremes.
    static constexpr double LongestBar = 6;

    void SetUp() override {
        AppFixture::SetUp();
        ShowMainWindow();
        TNode* base = AddNode({0, 0, 0}, 1);
        TNode* top = AddNode({0, 4, 0}, 2);
        TNode* end = AddNode({6, 4, 0}, 3);
        AddElement(*base, *top, 1);
        AddElement(*top, *end, 2);
        // Three combinations, matching the three rows per bar that fillStore writes.
        setCombinationCount(3);
        fillStore({Column, Beam});
    }

    void TearDown() override {
        // Bars are cleared before the nodes they join, then the base fixture tears down.
        ElementList->Clear();
        NodeList->Clear();
        AppFixture::TearDown();
    }

    static void setCombinationCount(int count) { SetCombinationCount(Form1->loadCases, count); }

    // The rows and the extremes of every combination, for the bars given in list order.
    static void fillStore(const std::vector<BarValues>& bars) {
        ResultStore& store = Form1->Results;
        // Rows are indexed [bar][combination].
        store.CombEffortAlong.assign(bars.size(), ResultRows(Factors.size()));
        store.CombDispAlong.assign(bars.size(), ResultRows(Factors.size()));
        // Eight force slots per combination; only the first combination gets a ninth, and it also
        // carries slot 0.
        store.CombEffortExt.assign(Factors.size(), std::vector<double>(8, 0.0));
        store.CombEffortExt[0].resize(9, 0.0);
        store.CombEffortExt[0][0] = LongestBar;
        store.CombDispExt.assign(Factors.size(), std::vector<double>(7, 0.0));
        for (std::size_t c = 0; c < Factors.size(); ++c) {
            const double f = Factors[c];
            for (std::size_t b = 0; b < bars.size(); ++b) {
                const BarValues& v = bars[b];
                std::vector<double>& e = store.CombEffortAlong[b][c];
                std::vector<double>& d = store.CombDispAlong[b][c];
                // Force row: segment count 2, then N, V and M at the three points each, quantity
                // by quantity, 10 entries.
                e = {2};
                for (const auto* q : {&v.N, &v.V, &v.M})
                    for (double x : *q)
                        e.push_back(f * x);
                // Displacement row: a leading 0, then ux, uy and rz point by point, also 10
                // entries.
                d = {0};
                for (int p = 0; p < 3; ++p)
                    for (const auto* q : {&v.ux, &v.uy, &v.rz})
                        d.push_back(f * (*q)[std::size_t(p)]);
            }
            // Slots 1 to 6 hold max and min of N, V and M in turn; displacements use the same
            // layout.
            setExtremes(store.CombEffortExt[c], bars, f,
                        {&BarValues::N, &BarValues::V, &BarValues::M});
            setExtremes(store.CombDispExt[c], bars, f,
                        {&BarValues::ux, &BarValues::uy, &BarValues::rz});
            // Slot 7 is the combination's largest magnitude: 16 for combination 1 (M), 32 for 2
            // and 16 for 3, so slot 8 of the first row ends at 32.
            double largest = 0;
            for (int slot = 1; slot <= 6; ++slot)
                largest = std::max(largest, std::abs(store.CombEffortExt[c][std::size_t(slot)]));
            store.CombEffortExt[c][7] = largest;
            store.CombEffortExt[0][8] = std::max(store.CombEffortExt[0][8], largest);
        }
    }

    static std::vector<QVector3D> vertices(const korv::scene::Lines* line) {
        std::vector<QVector3D> points;
        for (int i = 0; i < line->vertexCount(); ++i)
            points.push_back(line->vertex(i));
        return points;
    }
    static TElement* bar(int position) { return (*ElementList)[position]; }

private:
    using Quantity = std::array<double, 3> BarValues::*;
    // Every value is multiplied by f before minmax_element, so with f = -1 the moment max becomes
    // 0 and min -16; max goes to slot 2q+1 and min to 2q+2.
    static void setExtremes(std::vector<double>& row, const std::vector<BarValues>& bars, double f,
                            std::array<Quantity, 3> quantities) {
        for (std::size_t q = 0; q < 3; ++q) {
            std::vector<double> values;
            for (const BarValues& b : bars)
                for (double x : b.*quantities[q])
                    values.push_back(f * x);
            const auto [min, max] = std::minmax_element(values.begin(), values.end());
            row[2 * q + 1] = *max;
            row[2 * q + 2] = *min;
        }
    }
};

// Model points compared in single precision.
inline void ExpectVertices(const std::vector<QVector3D>& got,
                           const std::vector<QVector3D>& expected, const std::string& what) {
    // The ASSERT returns before the loop could index past the shorter list.
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[i][c], expected[i][c], 1e-5) << what << ", vertex " << i;
}
