/*
 * Feeds the solver input it must refuse and checks how it fails: exit code 1, one error line
 * holding the expected reason, and no result file left behind. Each FailureCase holds a deferred
 * input builder. It either edits the cantilever's written text or changes a model before writing
 * it, and the parameterized Failure suite runs every case through expectFailure. Three further
 * tests use the same check: on header counts larger than the file, with a peak-memory bound; on a
 * folder without an input file; and on a folder holding stale results.
 */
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
    // Built when the test runs, not when the table is made.
    std::function<std::string()> input;
    // A substring that must occur in the error line.
    std::string reason; // part of the error line
};

void PrintTo(const FailureCase& k, std::ostream* out) {
    *out << k.name;
}

// The cantilever's file with the first `from` replaced by `to`.
std::string cantileverWith(const std::string& from, const std::string& to) {
    std::string text = defaultLibText(cantilever());
    // Only the first occurrence is replaced. A missing text throws, so a case whose edit no longer
    // applies fails instead of testing the unchanged file.
    const auto at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("no '" + from + "' in the cantilever's file");
    return text.replace(at, from.size(), to);
}

std::function<std::string()> changed(std::string from, std::string to) {
    // Captures by value, so the strings outlive this call.
    return [=] { return cantileverWith(from, to); };
}

std::function<std::string()> cantileverBar(std::function<void(TestBar&)> change) {
    return [=] {
        TestModel model = cantilever();
        // Changes the cantilever's first bar before its file is written.
        change(model.bars[0]);
        return defaultLibText(model);
    };
}

std::function<std::string()> model(std::function<TestModel()> make) {
    return [=] { return defaultLibText(make()); };
}

TestModel beamOnTwoRollers() {
    TestModel m = cantilever();
    // Both nodes held only in Y: nothing holds the beam along X.
    m.nodes[0].fixed = m.nodes[1].fixed = {0, 1, 0};
    return m;
}

TestModel squareWithoutDiagonal() {
    TestModel m;
    m.nodes.resize(4);
    // Pins at the feet of a 4 by 3 frame of three truss bars, which form a four-bar linkage with
    // no diagonal, pushed along X at its top left.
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
    // A moment on node 3 (index 2) of a model built with frame false.
    m.nodes[2].load[2] = 1;
    return m;
}

TestModel nodeWithoutElements() {
    TestModel m = cantilever();
    // Appends a node that no bar joins.
    m.nodes.push_back(TestNode{9, 9, {}, {}, {3, 0, 0}});
    return m;
}

TestModel barOfZeroLength() {
    TestModel m = cantilever();
    // Moves the second node to x = 0, where the case expects element 1 to have zero length.
    m.nodes[1].x = 0;
    return m;
}

// Line ends are CRLF; the separator is followed by a line holding 1, which cases remove or change
// to 2.
const std::string firstSeparator = "**********\r\n1\r\n";

const FailureCase cases[] = {
    {"EmptyFile", [] { return std::string(); }, "linhas separadoras"},
    {"MissingSeparator", changed(firstSeparator, "1\r\n"), "linhas separadoras"},
    {"TextForANumber", changed("4.0000000000", "4.00x0000000"),
     "default.lib, linha 20: '4.00x0000000' não é um número"},
    {"NotANumberLoad", changed("-10.0000000000", "nan"), "'nan' não é um número"},
    {"InfiniteLoad", changed("-10.0000000000", "1e999"), "não é um número"},
    {"UnknownElementKind", changed("1,6\r\n", "1,3\r\n"), "tipo de elemento desconhecido 3"},
    {"NodeThatDoesNotExist", changed("1,1,3,4,5,6,2", "1,1,3,4,5,6,9"),
     "não há ponto com o número 9"},
    {"InternalNodeAsEnd", changed("1,1,3,4,5,6,2", "1,1,3,4,5,2,6"),
     "não pode ser um ponto interno deste elemento"},
    {"NodesOutOfOrder", changed("2,        4.0000000000", "3,        4.0000000000"),
     "esperado o número 2"},
    {"MissingFieldInLoads",
     changed("2,        0.0000000000,      -10.0000000000,", "2,        0.0000000000,"),
     "esperados 4 campos"},
    {"HingeFlagNotZeroOrOne", changed("1,0,0\r\n", "1,0,2\r\n"), "deve ser 0 ou 1"},
    {"AnalysisTypeUnknown", changed(firstSeparator, "**********\r\n2\r\n"), "tipo de análise"},
    {"NoProperties", cantileverBar([](TestBar& b) { b.properties = false; }),
     "O elemento 1 não tem propriedades de material e seção transversal."},
    {"ZeroArea", cantileverBar([](TestBar& b) { b.area = 0; }),
     "No elemento 1, a área da seção deve ser positiva."},
    {"NegativeInertia", cantileverBar([](TestBar& b) { b.inertia = -0.01; }),
     "o momento de inércia deve ser positivo"},
    {"ZeroModulus", cantileverBar([](TestBar& b) { b.modulus = 0; }),
     "o módulo de elasticidade deve ser positivo"},
    {"GradientWithoutHeight", cantileverBar([](TestBar& b) {
         b.height = 0;
         b.temperature = {10, 20, 1e-5};
     }),
     "exige altura da seção positiva"},
    {"BarOfZeroLength", model(barOfZeroLength), "O elemento 1 tem comprimento nulo."},
    // The file's nodes inside elements are not the user's: their element is named.
    {"BeamOnTwoRollers", model(beamOnTwoRollers),
     "A estrutura é hipostática (mecanismo), livre em: nó 2, direção X."},
    {"NodeWithoutElements", model(nodeWithoutElements),
     "A estrutura é hipostática (mecanismo), livre em: nó 3, direção X."},
    {"SquareTrussWithoutDiagonal", model(squareWithoutDiagonal), "hipostática"},
    {"MomentOnTrussNode", model(momentOnTrussNode),
     "O nó 3 recebe um momento, mas nenhum elemento resiste à sua rotação."},
    {"NonlinearBeyondLimitLoad", model([] { return shallowTruss(5, true); }),
     "A análise não linear não converge a partir de 56% das cargas."},
    {"NonlinearBeyondBucklingLoad",
     model([] { return fixedColumn(2 * fixedColumnEulerLoad(), 0); }),
     "A estrutura perde a estabilidade (flambagem ou salto) antes de"},
};

class Failure : public ::testing::TestWithParam<FailureCase> {};

void expectFailure(const SolverRun& run, const std::string& reason) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errorText.find(reason), std::string::npos) << run.errorText;
    // Needed before the next check: on empty text, find returns npos, and size() - 1 also wraps to
    // npos, so the one-line check would pass.
    ASSERT_FALSE(run.errorText.empty());
    // The first newline must be the last character: exactly one line, terminated.
    EXPECT_EQ(run.errorText.find('\n'), run.errorText.size() - 1) << "not one line";
    // The streamed message, and with it front(), is evaluated only when the expectation fails, so
    // leftFiles is non-empty there.
    EXPECT_TRUE(run.leftFiles.empty()) << "left " << run.leftFiles.front();
}

TEST_P(Failure, LeavesNoResultFiles) {
    expectFailure(runSolver(GetParam().input()), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Failure, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

// A header may claim more nodes or elements than its blocks hold: a file of a few hundred bytes
// is refused without sizing anything from its counts.
TEST(FailureOfCounts, IsFoundBeforeAnythingIsSizedFromThem) {
    const struct {
        std::string header;
        std::string reason;
    } claims[] = {
        {"50000000,1,", "esperadas 50000000 linhas de coordenadas, encontradas 6"},
        {"6,5000000,", "esperadas 5000000 linhas de tipo de elemento, encontradas 1"},
    };
    // A successful run of the same model gives the baseline peak; it must succeed for its peak to
    // mean anything.
    const SolverRun small = runSolver(cantilever());
    ASSERT_EQ(small.exitCode, 0) << small.errorText;
    for (const auto& claim : claims) {
        // Replaces the header's counts, found after a CRLF, with the inflated claim.
        const SolverRun run = runSolver(cantileverWith("\r\n6,1,", "\r\n" + claim.header));
        expectFailure(run, claim.reason);
        // The refusal may use at most 50 MiB (50 * 1024 KB) beyond the baseline, far less than
        // storage sized from the claimed counts.
        EXPECT_LT(run.peakKilobytes, small.peakKilobytes + 50 * 1024) << claim.header;
    }
}

TEST(FailureWithoutInput, NamesTheMissingFile) {
    // An empty set of files: no default.lib at all.
    expectFailure(runSolverWithFiles({}), "Não foi possível abrir default.lib");
}

// Results of an earlier run must not pass for results of this one.
TEST(FailureAfterEarlierRun, RemovesItsResultFiles) {
    // Stale result files sit next to an input that must fail; expectFailure's check of leftFiles
    // then proves they were removed.
    expectFailure(runSolverWithFiles({{"default.lib", defaultLibText(beamOnTwoRollers())},
                                      {"esforcos", "old"},
                                      {"desnov", "old"},
                                      {"fort.22", "old"}}),
                  "hipostática");
}

} // namespace
} // namespace quenoro::test
