#include "SolverProcess.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quenoro::test {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> tokensOf(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream in(line);
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

// The shortest text of the value it reads as, without "+": nothing lost, nothing padded.
void expectExactNumber(const std::string& token) {
    ASSERT_TRUE(isPlainNumber(token)) << token;
    const double value = std::strtod(token.c_str(), nullptr);
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string shortest(buffer, end);
    std::erase(shortest, '+');
    EXPECT_EQ(token, shortest);
}

// Lines of numbers, `fields` per line.
void expectRecords(const std::vector<std::string>& lines, std::size_t& at, int count,
                   std::size_t fields) {
    for (int i = 0; i < count; ++i, ++at) {
        ASSERT_LT(at, lines.size());
        const auto tokens = tokensOf(lines[at]);
        ASSERT_EQ(tokens.size(), fields) << "line " << at + 1 << ": " << lines[at];
        for (const std::string& token : tokens)
            expectExactNumber(token);
    }
}

void expectMarker(const std::vector<std::string>& lines, std::size_t& at) {
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at++].front(), '#');
}

// A portal frame written by hand in the input format: columns 3 high, a beam 5 long carrying
// 12 per unit length, a horizontal force of 10 at the left top, fixed bases.
class PortalFrameFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream file(QUENORO_FIXTURES "/portal.lib", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        run = new SolverRun(runSolver(text.str()));
    }
    static void TearDownTestSuite() { delete run; }

    static SolverRun* run;
};
SolverRun* PortalFrameFiles::run = nullptr;

TEST_F(PortalFrameFiles, MemberFileHasItsSectionsInOrder) {
    ASSERT_EQ(run->exitCode, 0) << run->errorText;
    const std::string& text = run->resultTexts.at("esforcos");
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const auto lines = linesOf(text);
    const int points = 3 * 21;
    std::size_t at = 0;
    expectMarker(lines, at);
    EXPECT_EQ(tokensOf(lines[at++]), (std::vector<std::string>{"16", "3"}));
    expectMarker(lines, at);
    expectRecords(lines, at, points, 6);
    expectMarker(lines, at);
    for (int bar = 1; bar <= 3; ++bar)
        EXPECT_EQ(tokensOf(lines[at++]), (std::vector<std::string>{std::to_string(bar), "20"}));
    for (int force = 0; force < 3; ++force) {
        expectMarker(lines, at);
        ++at; // the column heading, skipped by the reader
        expectRecords(lines, at, points, 4);
    }
    EXPECT_EQ(at, lines.size());
}

TEST_F(PortalFrameFiles, PointRecordsNameBarPointAndPosition) {
    const auto lines = linesOf(run->resultTexts.at("esforcos"));
    for (int bar = 0; bar < 3; ++bar)
        for (int p = 0; p < 21; ++p) {
            const auto tokens = tokensOf(lines[3 + 21 * bar + p]);
            EXPECT_EQ(tokens[0], std::to_string(bar + 1));
            EXPECT_EQ(tokens[1], std::to_string(p + 1));
            EXPECT_DOUBLE_EQ(std::strtod(tokens[2].c_str(), nullptr), p / 20.0);
        }
}

TEST_F(PortalFrameFiles, NodalFileListsEverySolverNode) {
    const auto lines = linesOf(run->resultTexts.at("desnov"));
    std::size_t at = 0;
    expectMarker(lines, at);
    ++at;
    expectMarker(lines, at);
    const std::size_t first = at;
    expectRecords(lines, at, 16, 6);
    EXPECT_EQ(at, lines.size());
    const double position[][2] = {{0, 0}, {0, 3}, {5, 3}, {5, 0}, {0, 0.6}};
    for (int k = 0; k < 5; ++k) {
        const auto tokens = tokensOf(lines[first + k]);
        EXPECT_EQ(tokens[0], std::to_string(k + 1));
        EXPECT_DOUBLE_EQ(std::strtod(tokens[1].c_str(), nullptr), position[k][0]);
        EXPECT_DOUBLE_EQ(std::strtod(tokens[2].c_str(), nullptr), position[k][1]);
    }
}

TEST_F(PortalFrameFiles, ReactionFileHoldsTheSupportsInOrder) {
    const auto lines = linesOf(run->resultTexts.at("fort.22"));
    std::size_t at = 0;
    expectRecords(lines, at, 2, 4);
    EXPECT_EQ(at, lines.size());
    EXPECT_EQ(tokensOf(lines[0])[0], "1");
    EXPECT_EQ(tokensOf(lines[1])[0], "4");
}

TEST_F(PortalFrameFiles, ReadBackTheyBalanceAndMeet) {
    const ResultSet& r = run->results;
    const auto& left = r.reactions.at(1);
    const auto& right = r.reactions.at(4);
    EXPECT_NEAR(left[0] + right[0], -10, 1e-9);
    EXPECT_NEAR(left[1] + right[1], 60, 1e-9);
    // Moments about the left base: force 10 at height 3, load 60 at x = 2.5.
    EXPECT_NEAR(left[2] + right[2] + 5 * right[1] - 10 * 3 - 60 * 2.5, 0, 1e-8);
    // Bars: 1 from node 1 to 2, 2 from 2 to 3, 3 from 4 to 3; their ends move with the nodes and
    // the end moments meeting at a joint balance (M is -Z at a bar's end, Z at its start).
    const int ends[3][2] = {{1, 2}, {2, 3}, {4, 3}};
    for (int bar = 0; bar < 3; ++bar)
        for (int end = 0; end < 2; ++end) {
            const auto& node = r.nodes.at(ends[bar][end] - 1);
            const int p = end == 0 ? 0 : 20;
            EXPECT_NEAR(r.bars[bar].ux[p], node[0], 1e-15);
            EXPECT_NEAR(r.bars[bar].uy[p], node[1], 1e-15);
            EXPECT_NEAR(r.bars[bar].rotation[p], node[2], 1e-15);
        }
    EXPECT_NEAR(-r.bars[0].moment[20] + r.bars[1].moment[0], 0, 1e-9);
    EXPECT_NEAR(r.bars[1].moment[20] + r.bars[2].moment[20], 0, 1e-9);
    // Midspan of the beam: the free moment of the span load, 12 * 25 / 8, above the mean of
    // the end moments.
    const auto& m = r.bars[1].moment;
    EXPECT_NEAR((m[0] + m[20]) / 2 - m[10], 12 * 25.0 / 8, 1e-9);
}

} // namespace
} // namespace quenoro::test
