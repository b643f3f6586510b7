#include "SampleModels.h"
#include "SolverProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace quenoro::test {
namespace {

// Input that cannot be analysed: exit code 1, one line on standard error giving the reason,
// and not one result file in the folder.
struct FailureCase {
    std::string name;
    std::function<std::string()> input;
    std::string reason; // part of the error line
};

void PrintTo(const FailureCase& k, std::ostream* out) {
    *out << k.name;
}

// The cantilever's file with the first `from` replaced by `to`.
std::string cantileverWith(const std::string& from, const std::string& to) {
    std::string text = defaultLibText(cantilever());
    const auto at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("no '" + from + "' in the cantilever's file");
    return text.replace(at, from.size(), to);
}

std::function<std::string()> changed(std::string from, std::string to) {
    return [=] { return cantileverWith(from, to); };
}

std::function<std::string()> cantileverBar(std::function<void(TestBar&)> change) {
    return [=] {
        TestModel model = cantilever();
        change(model.bars[0]);
        return defaultLibText(model);
    };
}

std::function<std::string()> model(std::function<TestModel()> make) {
    return [=] { return defaultLibText(make()); };
}

TestModel beamOnTwoRollers() {
    TestModel m = cantilever();
    m.nodes[0].fixed = m.nodes[1].fixed = {0, 1, 0};
    return m;
}

TestModel squareWithoutDiagonal() {
    TestModel m;
    m.nodes.resize(4);
    m.nodes[0].fixed = m.nodes[3].fixed = {1, 1, 0};
    m.nodes[1].y = m.nodes[2].y = 3;
    m.nodes[2].x = m.nodes[3].x = 4;
    m.nodes[1].load = {1, 0, 0};
    m.bars.resize(3);
    m.bars[0] = {1, 2};
    m.bars[1] = {2, 3};
    m.bars[2] = {4, 3};
    for (TestBar& bar : m.bars)
        bar.frame = false;
    return m;
}

TestModel momentOnTrussNode() {
    TestModel m = shallowTruss(1, false);
    m.nodes[2].load[2] = 1;
    return m;
}

// A vertical cantilever 4 high with EI = 10 pressed by twice its buckling load 1.54.
TestModel columnBeyondBucklingLoad() {
    TestModel m = cantilever();
    m.nonlinear = true;
    m.nodes[1].x = 0;
    m.nodes[1].y = 4;
    m.nodes[1].load = {0, -3, 0};
    return m;
}

TestModel nodeWithoutElements() {
    TestModel m = cantilever();
    m.nodes.push_back(TestNode{9, 9, {}, {}, {3, 0, 0}});
    return m;
}

TestModel barOfZeroLength() {
    TestModel m = cantilever();
    m.nodes[1].x = 0;
    return m;
}

const std::string firstSeparator = "**********\r\n1\r\n";

const FailureCase cases[] = {
    {"EmptyFile", [] { return std::string(); }, "separator lines"},
    {"MissingSeparator", changed(firstSeparator, "1\r\n"), "separator lines"},
    {"TextForANumber", changed("4.0000000000", "4.00x0000000"), "'4.00x0000000' is not a number"},
    {"NotANumberLoad", changed("-10.0000000000", "nan"), "'nan' is not a number"},
    {"InfiniteLoad", changed("-10.0000000000", "1e999"), "is not a number"},
    {"UnknownElementKind", changed("1,6\r\n", "1,3\r\n"), "unknown element kind 3"},
    {"NodeThatDoesNotExist", changed("1,1,3,4,5,6,2", "1,1,3,4,5,6,9"), "node 9 does not exist"},
    {"InternalNodeAsEnd", changed("1,1,3,4,5,6,2", "1,1,3,4,5,2,6"),
     "cannot be an internal node of this element"},
    {"NodesOutOfOrder", changed("2,        4.0000000000", "3,        4.0000000000"),
     "expected number 2"},
    {"MissingFieldInLoads",
     changed("2,        0.0000000000,      -10.0000000000,", "2,        0.0000000000,"),
     "expected 4 fields"},
    {"HingeFlagNotZeroOrOne", changed("1,0,0\r\n", "1,0,2\r\n"), "must be 0 or 1"},
    {"AnalysisTypeUnknown", changed(firstSeparator, "**********\r\n2\r\n"), "analysis type"},
    {"NoProperties", cantileverBar([](TestBar& b) { b.properties = false; }),
     "element 1 has no material or section properties"},
    {"ZeroArea", cantileverBar([](TestBar& b) { b.area = 0; }), "area must be positive"},
    {"NegativeInertia", cantileverBar([](TestBar& b) { b.inertia = -0.01; }),
     "moment of inertia must be positive"},
    {"ZeroModulus", cantileverBar([](TestBar& b) { b.modulus = 0; }),
     "modulus of elasticity must be positive"},
    {"GradientWithoutHeight", cantileverBar([](TestBar& b) {
         b.height = 0;
         b.temperature = {10, 20, 1e-5};
     }),
     "positive section height"},
    {"BarOfZeroLength", model(barOfZeroLength), "zero length"},
    {"BeamOnTwoRollers", model(beamOnTwoRollers), "mechanism (free: node"},
    {"NodeWithoutElements", model(nodeWithoutElements), "mechanism (free: node 3, direction X)"},
    {"SquareTrussWithoutDiagonal", model(squareWithoutDiagonal), "mechanism"},
    {"MomentOnTrussNode", model(momentOnTrussNode), "node 3 carries a moment"},
    {"NonlinearBeyondLimitLoad", model([] { return shallowTruss(5, true); }),
     "does not converge at 56% of the loads"},
    {"NonlinearBeyondBucklingLoad", model(columnBeyondBucklingLoad), "loses its stability"},
};

class Failure : public ::testing::TestWithParam<FailureCase> {};

void expectFailure(const SolverRun& run, const std::string& reason) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errorText.find(reason), std::string::npos) << run.errorText;
    ASSERT_FALSE(run.errorText.empty());
    EXPECT_EQ(run.errorText.find('\n'), run.errorText.size() - 1) << "not one line";
    EXPECT_TRUE(run.leftFiles.empty()) << "left " << run.leftFiles.front();
}

TEST_P(Failure, LeavesNoResultFiles) {
    expectFailure(runSolver(GetParam().input()), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Failure, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

TEST(FailureWithoutInput, NamesTheMissingFile) {
    expectFailure(runSolverWithFiles({}), "cannot open default.lib");
}

// Results of an earlier run must not pass for results of this one.
TEST(FailureAfterEarlierRun, RemovesItsResultFiles) {
    expectFailure(runSolverWithFiles({{"default.lib", defaultLibText(beamOnTwoRollers())},
                                      {"esforcos", "old"},
                                      {"desnov", "old"},
                                      {"fort.22", "old"}}),
                  "mechanism");
}

} // namespace
} // namespace quenoro::test
