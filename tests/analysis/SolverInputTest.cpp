/*
 * Tests the writer of the solver's input file. Each test builds a small model with TestModel and
 * renders it for one run, either a basic load case or a combination, with an analysis flag. It
 * then compares the whole file with a fixture, or compares single blocks cut out at the separator
 * lines. The combinations member goes with every run, basic ones too, so combinationRow must fill
 * it before any combination run is rendered. errorOf turns a thrown korv::Error into its message,
 * so failures can be compared as text.
 */
#include "analysis/SolverInput.h"

#include "../platform/FullDisk.h"
#include "TestModel.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file cut at its separator lines. The layout fixes where each block falls, also when a
// block is empty.
enum Chunk {
    Flag = 1,
    Counts = 3,
    Kinds = 5,
    Connectivity = 7,
    Hinges = 9,
    Coordinates = 11,
    Properties = 13,
    Restraints = 25,
    Settlements = 27,
    NodalLoads = 30,
    GlobalLoads = 32,
    LocalLoads = 34,
    Temperatures = 36,
    ChunkCount = 41
};

// The text is read as Latin-1, byte for byte. The separator takes its own line end with it, so
// each piece starts on a line of its own. A wrong piece count records a failure but still returns
// the lines.
QStringList chunkLines(const std::string& text, int chunk) {
    const QStringList chunks =
        QString::fromLatin1(text.data(), qsizetype(text.size())).split("**********\r\n");
    EXPECT_EQ(chunks.size(), ChunkCount);
    QStringList lines = chunks.value(chunk).split("\r\n");
    // Every line ends in CRLF, so split leaves one empty item at the end. Dropping it makes an
    // empty block an empty list. split always yields at least one item, and an out-of-range chunk
    // gives "" and then an empty list.
    lines.removeLast(); // after the last line end
    return lines;
}

// The folder comes from KORV_SOURCE_DIR. A file that fails to open records a failure naming it and
// yields an empty string, so the comparison that follows fails too.
QString readFixture(const QString& name) {
    QFile file(qEnvironmentVariable("KORV_SOURCE_DIR") + "/tests/analysis/fixtures/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromLatin1(file.readAll());
}

// Only korv::Error is caught, so any other exception still fails the test. "no error" marks an
// action that finished.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const korv::Error& e) {
        return e.message();
    }
    return "no error";
}

class SolverInputTest : public ::testing::Test {
protected:
    // The flag defaults to 0; the nonlinear header test passes 1.
    std::string text(SolverRun run, int flag = 0) {
        return SolverInputText({model.view(), flag, combinations, run});
    }
    QStringList chunk(SolverRun run, Chunk which) { return chunkLines(text(run), which); }

    // The one combination: self-weight, then cases 1 to 20.
    void combinationRow(const QStringList& factors) {
        // Pads the row to 21 cells. For example, {"1","1","0.5","-1","2"} gets 16 "1"s appended,
        // so cases 5 to 20 keep factor 1.
        combinations = {factors};
        while (combinations[0].size() < 21)
            combinations[0].append("1");
    }

    TestModel model;
    CombinationTable combinations;
};

// A frame and a bar element, a hinge, stored numbers with gaps, a missing section, loads of three
// cases mixed by a combination, a self-weight, and a nodal sum that is negative but rounds to 0.
TEST_F(SolverInputTest, CombinationRunWritesTheWholeFile) {
    model.node(2, 0, 0)->RWUX = 1;
    TNode* loaded = model.node(3, 4, 0);
    TNode* settled = model.node(4, 4, 3);
    model.nodes[0]->RWUY = model.nodes[0]->RWRotZ = 1;
    settled->RWUX = settled->RWUY = 1;
    settled->RWRecUY = -0.01;
    model.material("Aco", 30000, 25, 0.00001);
    model.section("S1", 0.1, 0.001, 0.5, 0.25);
    // Case 1 times factor 1 gives -1e-11 in X, a negative sum that the fixed ten-decimal format
    // writes as zero.
    model.nodalLoad("P1", -1e-11, 0, 0, 1);
    model.nodalLoad("P2", 0, 10, 0, 2);
    model.nodalLoad("P3", 0, 10, 0, 3);
    model.distributedLoad("Q1", 0, -2, 0, -3, 1);
    model.distributedLoad("L4", 1, 7, 2, 8, 4);
    model.temperature("T3", 10, 20, 3);
    loaded->RWFList = {"P1", "P2", "P3"};

    TElement* frame = model.element(5, 2, 4, 0, 1);
    frame->RWMat = "Aco";
    frame->RWSec = "S1";
    frame->RWLGlobal = {"Q1"};
    frame->RWLLocal = {"L4"};
    frame->RWLTemp = {"T3"};
    TElement* bar = model.element(6, 3, 4, 1, 1);
    bar->RWMat = "Aco";
    bar->RWSec = "S9";
    // The loaded node's Y force in this combination is 10·0.5 from P2 plus 10·(-1) from P3, which
    // is -5.
    combinationRow({"1", "1", "0.5", "-1", "2"});

    QTemporaryDir folder;
    const QString fileName = folder.filePath("default.lib");
    QFile stale(fileName);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The stale file is longer than the output. If the writer overwrote it in place, its tail
    // would remain and the comparison with the fixture would fail.
    stale.write(QByteArray(20000, 'x')); // replaced whole, not overwritten in place
    stale.close();

    WriteSolverInput({model.view(), 0, combinations, SolverRun::combination(1)}, fileName);
    QFile written(fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(written.readAll()), readFixture("combination.lib"));
}

TEST_F(SolverInputTest, BarElementsOnlyAddNoInternalNodes) {
    model.node(1, 0, 0);
    model.node(2, 3, 0);
    model.node(3, 3, 4);
    model.element(1, 1, 2, 1, 1);
    model.element(2, 2, 3, 1, 1);
    // Elements built with the last two arguments 1, 1 stay two-node bars. Their connectivity lists
    // only their end nodes, and there are only three coordinate lines.
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), Counts), QStringList{"3,2,1,1000000000,1,1"});
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), Connectivity), (QStringList{"1,1,2", "2,2,3"}));
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), Coordinates).size(), 3);
}

// The kind follows the load lists, not the factors of the run.
TEST_F(SolverInputTest, LoadedElementHingedAtBothEndsIsAFrameElementInEveryRun) {
    model.node(1, 0, 0);
    model.node(2, 5, 0);
    model.distributedLoad("Q", 0, -1, 0, -1, 2);
    model.element(1, 1, 2, 1, 1)->RWLGlobal = {"Q"};
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), Kinds), QStringList{"1,6"});
    // The same hinged element, once it carries a global load, is kind 6. Its connectivity puts
    // nodes 3 to 6 between its end nodes 1 and 2.
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), Connectivity), QStringList{"1,1,3,4,5,6,2"});
    // Case 1 has no load of its own, but the element still gets a line, with zeros.
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), GlobalLoads),
              QStringList{"1,        0.0000000000,        0.0000000000,        0.0000000000,"
                          "        0.0000000000"});
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(2), GlobalLoads),
              QStringList{"1,        0.0000000000,        0.0000000000,       -1.0000000000,"
                          "       -1.0000000000"});
}

TEST_F(SolverInputTest, NodesAreNumberedByListPositionAfterDeletions) {
    model.node(2, 0, 0);
    model.node(3, 1, 0);
    model.element(7, 3, 2, 1, 1);
    // Stored numbers 2 and 3 become positions 1 and 2, and element 7 becomes element 1 running
    // from 2 to 1.
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), Connectivity), QStringList{"1,2,1"});
    // Every node gets a restraint line, with zeros when it is free.
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), Restraints), (QStringList{"1,0,0,0", "2,0,0,0"}));
}

TEST_F(SolverInputTest, NodalLoadsOfTheRunsCaseAreSummed) {
    model.node(1, 0, 0);
    model.node(2, 1, 0)->RWFList = {"A", "B"};
    model.nodalLoad("A", 1.5, -2, 0.25, 2);
    model.nodalLoad("B", 1, -3, 0, 2);
    const QStringList zeros{"1,        0.0000000000,        0.0000000000,        0.0000000000",
                            "2,        0.0000000000,        0.0000000000,        0.0000000000"};
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), NodalLoads), zeros);
    // Sum for node 2 in case 2: X 1.5+1 = 2.5, Y -2-3 = -5, moment 0.25+0 = 0.25.
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(2), NodalLoads),
              (QStringList{zeros[0],
                           "2,        2.5000000000,       -5.0000000000,        0.2500000000"}));
}

TEST_F(SolverInputTest, TemperatureEffectsCountInTheirOwnCase) {
    model.node(1, 0, 0);
    model.node(2, 1, 0);
    model.material("M", 1, 0, 0.5);
    model.temperature("T", 4, 8, 3);
    TElement* element = model.element(1, 1, 2);
    element->RWMat = "M";
    element->RWLTemp = {"T"};
    // The two temperature values come out in reverse order (8 before 4), followed by the
    // material's third value, 0.5.
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(3), Temperatures),
              QStringList{"1,        8.0000000000,        4.0000000000,        0.5000000000"});
    // In another case the temperatures are zero, while the material value stays.
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), Temperatures),
              QStringList{"1,        0.0000000000,        0.0000000000,        0.5000000000"});
}

// A missing section drops the property line; a missing material drops the temperature line too.
TEST_F(SolverInputTest, ElementsWithoutTheirRecordsLoseTheirPropertyLines) {
    model.node(1, 0, 0);
    model.node(2, 1, 0);
    model.material("M", 2, 0, 0.5);
    model.section("S", 1, 1, 1, 1);
    // Element 1 lacks a section, element 2 lacks a material, and element 3 has both records.
    const std::pair<QString, QString> names[] = {{"M", "none"}, {"none", "S"}, {"M", "S"}};
    for (const auto& [material, section] : names) {
        TElement* element = model.element(model.elements.Count() + 1, 1, 2);
        element->RWMat = material;
        element->RWSec = section;
    }
    const QStringList properties = chunk(SolverRun::basicLoadCase(1), Properties);
    ASSERT_EQ(properties.size(), 1);
    // Only element 3 keeps a property line; the temperature lines go to elements 1 and 3, which
    // have a material.
    EXPECT_TRUE(properties[0].startsWith("3 ")) << properties[0].toStdString();
    const QStringList temperatures = chunk(SolverRun::basicLoadCase(1), Temperatures);
    ASSERT_EQ(temperatures.size(), 2);
    EXPECT_TRUE(temperatures[0].startsWith("1,"));
    EXPECT_TRUE(temperatures[1].startsWith("3,"));
}

// Self-weight: once on every element with both records, whatever its global loads.
TEST_F(SolverInputTest, EveryElementWithBothRecordsCarriesItsOwnWeightOnce) {
    model.node(1, 0, 0);
    model.node(2, 1, 0);
    model.material("M", 1, 20, 0);
    model.section("S", 0.5, 1, 1, 1);
    model.distributedLoad("Q1", 0, -1, 0, -1, 1);
    model.distributedLoad("Q2", 0, -2, 0, -2, 1);
    const QStringList globalLists[] = {{}, {"Q1"}, {"Q1", "Q2"}};
    for (const QStringList& loads : globalLists) {
        TElement* element = model.element(model.elements.Count() + 1, 1, 2);
        element->RWMat = "M";
        element->RWSec = "S";
        element->RWLGlobal = loads;
    }
    const QString start = ",        0.0000000000,        0.0000000000,";
    // Self-weight is the material's 20 times the section's 0.5, giving -10. Element 2 adds Q1 for
    // -11, and element 3 adds Q1 and Q2 for -10-1-2 = -13.
    EXPECT_EQ(chunk(SolverRun::basicLoadCase(1), GlobalLoads),
              (QStringList{"1" + start + "      -10.0000000000,      -10.0000000000",
                           "2" + start + "      -11.0000000000,      -11.0000000000",
                           "3" + start + "      -13.0000000000,      -13.0000000000"}));
    combinationRow({"0.5", "0"});
    // Element 3 under factors 0.5 and 0: -10·0.5 + (-3)·0 = -5.
    EXPECT_EQ(chunk(SolverRun::combination(1), GlobalLoads)[2],
              "3" + start + "       -5.0000000000,       -5.0000000000");
}

TEST_F(SolverInputTest, NonlinearAnalysisHeader) {
    model.node(1, 0, 0);
    model.node(2, 1, 0);
    model.element(1, 1, 2);
    const std::string file = text(SolverRun::basicLoadCase(1), 1);
    // Flag 1 writes "0" in the flag block and changes the fourth field of the counts line.
    EXPECT_EQ(chunkLines(file, Flag), QStringList{"0"});
    EXPECT_EQ(chunkLines(file, Counts), QStringList{"6,1,1,0.0000000001,1,1"});
}

TEST_F(SolverInputTest, FactorTextsAreConvertedWithTheDecimalPoint) {
    model.node(1, 0, 0)->RWFList = {"P"};
    model.nodalLoad("P", 0, 10, 0, 1);
    const std::pair<QString, QString> cases[] = {
        {" +2.5 ", "25.0000000000"}, {"1e1", "100.0000000000"}, {".", "0.0000000000"}};
    for (const auto& [factor, force] : cases) {
        combinationRow({"1", factor});
        const QString line = chunk(SolverRun::combination(1), NodalLoads).value(0);
        // Field 2 of a nodal line is the Y force.
        EXPECT_EQ(line.section(',', 2, 2).trimmed(), force) << factor.toStdString();
    }
}

TEST_F(SolverInputTest, FailuresStopTheWritingWithTheirErrors) {
    model.node(1, 0, 0);
    model.node(2, 1, 0)->RWFList = {"P"};
    model.nodalLoad("P", 0, 10, 0, 2);
    TElement* element = model.element(1, 1, 2);
    // "abc" sits in the cell of case 2, the case of load P, so it gets converted.
    combinationRow({"1", "1", "abc"});
    EXPECT_EQ(errorOf([&] { text(SolverRun::combination(1)); }),
              "'abc' is not a valid floating point value");
    combinationRow({"1", "1", ""});
    EXPECT_EQ(errorOf([&] { text(SolverRun::combination(1)); }),
              "'' is not a valid floating point value");
    // A factor no load asks for is never converted.
    combinationRow({"x", "1", "1", "letters"});
    EXPECT_EQ(errorOf([&] { text(SolverRun::combination(1)); }), "no error");

    element->RWLLocal = {"missing"};
    // A local load name with no record fails as an index of -1.
    EXPECT_EQ(errorOf([&] { text(SolverRun::basicLoadCase(1)); }), "List index out of bounds (-1)");
}

// The file's own errors name it. A folder standing where the file should go cannot be opened,
// whoever runs the test; a disk that fills up refuses the bytes.
TEST_F(SolverInputTest, AFileThatCannotBeWrittenIsAnInputOutputErrorNamingIt) {
    model.node(1, 0, 0);
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("pasta"));
    const QString folderInTheWay = folder.filePath("pasta");
    const QString onAFullDisk = folder.filePath("default.lib");
    const auto write = [&](const QString& fileName) {
        return errorOf([&] {
            // Only node 1 exists, so the writer gets as far as opening or filling the file.
            WriteSolverInput({model.view(), 0, combinations, SolverRun::basicLoadCase(1)},
                             fileName);
        });
    };
    // The message is the error text, a carriage return, "Arquivo: " and the file name.
    EXPECT_EQ(write(folderInTheWay), "File access denied\rArquivo: " + folderInTheWay);
    const FileSizeLimit fullDisk(10);
    EXPECT_EQ(write(onAFullDisk), "Disk full\rArquivo: " + onAFullDisk);
}

} // namespace
