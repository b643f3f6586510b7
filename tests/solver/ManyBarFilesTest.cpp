#include "SolverProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace quenoro::test {
namespace {

// A continuous beam of many spans, on rollers, fixed at its start, with a different span load
// on each bar: long enough that its tables are made in several blocks, by several threads,
// and that no count of blocks or threads divides its bars or its nodes evenly.
constexpr int bars = 3499;

TestModel longContinuousBeam() {
    TestModel model;
    for (int k = 0; k <= bars; ++k) {
        TestNode node;
        node.x = 1.5 * k;
        node.fixed = {k == 0, 1, k == 0};
        model.nodes.push_back(node);
    }
    model.nodes.back().load = {7, 0, 0};
    for (int b = 0; b < bars; ++b) {
        TestBar bar;
        bar.start = b + 1;
        bar.end = b + 2;
        bar.local = {-1.0 - b % 7, -2.0 - b % 5, 0, 0};
        model.bars.push_back(bar);
    }
    return model;
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The leading integer fields of a line.
std::pair<int, int> leadingNumbers(std::string_view line) {
    int first = -1, second = -1;
    const char* end = line.data() + line.size();
    const char* at = std::from_chars(line.data(), end, first).ptr;
    if (at != end)
        std::from_chars(at + 1, end, second);
    return {first, second};
}

// The lines from `at` number the bar points in order, 1 to 21 on each bar in turn; a block of
// them written twice, left out or out of place breaks the count.
void expectBarPointsInOrder(const std::vector<std::string_view>& lines, std::size_t at) {
    ASSERT_LE(at + bars * 21, lines.size());
    for (int bar = 1; bar <= bars; ++bar) {
        for (int point = 1; point <= 21; ++point, ++at) {
            ASSERT_EQ(leadingNumbers(lines[at]), std::make_pair(bar, point))
                << "line " << at + 1 << ": " << lines[at];
        }
    }
    if (at < lines.size()) {
        EXPECT_EQ(lines[at].front(), '#') << "line " << at + 1;
    }
}

std::size_t lineAfter(const std::vector<std::string_view>& lines, std::string_view marker) {
    const auto found = std::find(lines.begin(), lines.end(), marker);
    EXPECT_NE(found, lines.end()) << marker;
    return static_cast<std::size_t>(found - lines.begin()) + 1;
}

class ManyBarFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const TestModel model = longContinuousBeam();
        threaded = new SolverRun(runSolver(model));
        oneThread = new SolverRun(runSolver(model, Processors::One));
    }
    static void TearDownTestSuite() {
        delete threaded;
        delete oneThread;
    }

    static SolverRun* threaded;
    static SolverRun* oneThread;
};
SolverRun* ManyBarFiles::threaded = nullptr;
SolverRun* ManyBarFiles::oneThread = nullptr;

TEST_F(ManyBarFiles, AreTheSameOnOneProcessorAsOnMany) {
    ASSERT_EQ(threaded->exitCode, 0) << threaded->errorText;
    ASSERT_EQ(oneThread->exitCode, 0) << oneThread->errorText;
    for (const char* name : {"esforcos", "desnov", "fort.22"}) {
        const std::string& text = threaded->resultTexts.at(name);
        const std::string& reference = oneThread->resultTexts.at(name);
        const auto differ =
            std::mismatch(text.begin(), text.end(), reference.begin(), reference.end());
        EXPECT_TRUE(differ.first == text.end() && differ.second == reference.end())
            << name << " differs from byte " << differ.first - text.begin() << " on, sizes "
            << text.size() << " and " << reference.size();
    }
}

TEST_F(ManyBarFiles, ListEveryBarPointAndNodeOnceInOrder) {
    ASSERT_EQ(threaded->exitCode, 0) << threaded->errorText;
    const auto members = linesOf(threaded->resultTexts.at("esforcos"));
    expectBarPointsInOrder(members, lineAfter(members, "# displacements: bar point x/L ux uy rz"));
    for (const char* heading : {"bar point x/L N", "bar point x/L V", "bar point x/L M"})
        expectBarPointsInOrder(members, lineAfter(members, heading));
    std::size_t at = lineAfter(members, "# segments: bar count");
    for (int bar = 1; bar <= bars; ++bar, ++at)
        ASSERT_EQ(members.at(at), std::to_string(bar) + " 20");

    const auto nodal = linesOf(threaded->resultTexts.at("desnov"));
    const int nodes = bars + 1 + 4 * bars; // and four inner nodes on each bar
    ASSERT_EQ(nodal.size(), 3u + nodes);
    for (int k = 1; k <= nodes; ++k)
        ASSERT_EQ(leadingNumbers(nodal[2 + k]).first, k) << nodal[2 + k];

    const auto reactions = linesOf(threaded->resultTexts.at("fort.22"));
    ASSERT_EQ(reactions.size(), std::size_t{bars + 1});
    for (int k = 1; k <= bars + 1; ++k)
        ASSERT_EQ(leadingNumbers(reactions[k - 1]).first, k) << reactions[k - 1];
}

} // namespace
} // namespace quenoro::test
