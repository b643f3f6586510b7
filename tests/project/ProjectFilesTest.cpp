// The combination file and the project data file, written from and read into the window's load
// cases and the project data dialog.
#include "../app/AppFixture.h"
#include "../support/LoadCaseEdits.h"

#include "app/CombinationsDialog.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/StringGrid.h"
#include "platform/Error.h"
#include "project/ProjectFamily.h"
#include "project/ProjectFiles.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Each test starts from AppFixture's state and a new temporary folder, and both project files
// share the base name "ponte": the combination file is ".lib" and the project data file is
// "_cb.lib".
class ProjectFilesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // A fatal failure here ends the test before its body writes anywhere.
        ASSERT_TRUE(folder.isValid());
    }

    // This returns a reference to the window's own table, so `Cases() = LoadCases()` resets what
    // the window holds.
    static LoadCases& Cases() { return Form1->loadCases; }
    // Factor `col` of combination `k` (1 up).
    static QString Factor(int col, int k) { return Cases().combinations()[k - 1][col]; }
    // Unlike Factor, `row` counts from 0.
    static QString Name(int row) { return Cases().caseNames()[row]; }

    QString PathOf(const QString& suffix) const { return folder.filePath("ponte" + suffix); }

    // A file that cannot be opened reads as "<missing>", so it can never match an expected empty
    // file.
    QByteArray Bytes(const QString& suffix) const {
        QFile file(PathOf(suffix));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // WriteOnly truncates an existing file. A failed open ends only this helper, and the calling
    // test goes on.
    void Put(const QString& suffix, const QByteArray& bytes) const {
        QFile file(PathOf(suffix));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString Base() const { return folder.filePath("ponte"); }

    // Writes the project's files from the tables as they stand.
    void Save() const { SaveProjectFamily(Base(), ProjectTablesShown(*Form1)); }

    // Reads the two files into the tables; the message of the error that the reading ends with,
    // empty when it succeeds.
    QString ReadError() const {
        // ReadProjectTables runs before ShowProjectTables, so a read that throws leaves the
        // window's tables untouched.
        try {
            ShowProjectTables(*Form1, ReadProjectTables(Base()));
        } catch (const korv::Error& error) {
            return error.message();
        }
        return {};
    }

    QTemporaryDir folder;
};

// Every line, the last one included, ends in "\r\n", matching what the files hold.
QByteArray Lines(const QList<QByteArray>& lines) {
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

TEST_F(ProjectFilesTest, OneCombinationOfOnesIsTwentyTwoLines) {
    Save();
    // The first line is the count (1), followed by the 21 factors of the single combination, each
    // "1": 1 + 21 = 22 lines.
    EXPECT_EQ(Bytes(".lib"), Lines(QList<QByteArray>(22, "1")));
}

TEST_F(ProjectFilesTest, FactorsAreWrittenAndReadBackAsTyped) {
    SetCombinationCount(Cases(), 2);
    SetFactor(Cases(), 1, 0, "1.35");
    SetFactor(Cases(), 1, 1, "");
    SetFactor(Cases(), 1, 20, "-0.5");
    SetFactor(Cases(), 2, 3, "2");
    Save();

    // This is the count, then combination 1 (column 0 "1.35", column 1 "", 18 ones, column 20
    // "-0.5"), then combination 2 (three ones, "2" in column 3, 17 ones). That is 1 + 21 + 21 = 43
    // lines.
    QList<QByteArray> expected = {"2", "1.35", ""};
    expected += QList<QByteArray>(18, "1");
    expected += {"-0.5", "1", "1", "1", "2"};
    expected += QList<QByteArray>(17, "1");
    EXPECT_EQ(Bytes(".lib"), Lines(expected));

    // The table is reset first, so the values checked below can only come from the file.
    Cases() = LoadCases();
    ASSERT_EQ(ReadError(), "");
    Form5->editLoadCases();
    const TStringGrid& combinations = *Form5->factorGrid;
    EXPECT_EQ(Form5->combinationCount->value(), 2);
    // Grid row 0 holds the case names, and rows 1 and 2 hold the combinations; Cells takes the
    // column first.
    ASSERT_EQ(combinations.RowCount(), 3);
    EXPECT_EQ(combinations.Cells(0, 1), "1.35");
    EXPECT_EQ(combinations.Cells(1, 1), "");
    EXPECT_EQ(combinations.Cells(20, 1), "-0.5");
    EXPECT_EQ(combinations.Cells(3, 2), "2");
    EXPECT_EQ(combinations.Cells(4, 2), "1");
    EXPECT_EQ(combinations.Cells(0, 0), "Peso Próprio");
    // The dialog is closed without applying anything to the window's table.
    Form5->reject();
}

TEST_F(ProjectFilesTest, AShortFileLeavesTheLaterCellsEmpty) {
    // The file has no final line break. The factors it does not give read as empty, not as "1".
    Put(".lib", "3\n1.5\n0.8");
    ASSERT_EQ(ReadError(), "");
    ASSERT_EQ(Cases().combinationCount(), 3);
    EXPECT_EQ(Factor(0, 1), "1.5");
    EXPECT_EQ(Factor(1, 1), "0.8");
    for (int row = 1; row <= 3; ++row)
        for (int col = row == 1 ? 2 : 0; col < 21; ++col)
            EXPECT_EQ(Factor(col, row), "") << col << ", " << row;
}

TEST_F(ProjectFilesTest, ACombinationFileThatIsNotTheTableIsRefused) {
    const struct {
        QByteArray content;
        QString message;
    } files[] = {
        {"[Dados do Modelo]\r\nModelo=x\r\n", "Invalid numeric input\rArquivo: %1"},
        {"2.5\r\n1\r\n", "Invalid numeric input\rArquivo: %1"},
        {"21\r\n", "O arquivo %1 tem 21 combinações; o número de combinações vai de 1 a 20."},
        {"0\r\n", "O arquivo %1 tem 0 combinações; o número de combinações vai de 1 a 20."},
        {"", "O arquivo %1 tem 0 combinações; o número de combinações vai de 1 a 20."},
    };
    // These values are set beforehand so that any change made by a refused read shows up.
    Form1->projectHeading.project = "antes";
    SetFactor(Cases(), 1, 4, "0.9");
    for (const auto& file : files) {
        Put(".lib", file.content);
        EXPECT_EQ(ReadError(), QString(file.message).replace("%1", PathOf(".lib")));
        EXPECT_EQ(Cases().combinationCount(), 1) << "the table is left as it was";
        EXPECT_EQ(Factor(4, 1), "0.9");
        // The combination file is read first, and its refusal stops the read before the project
        // data file is opened.
        EXPECT_EQ(Form1->projectHeading.project, "antes") << "the project data file is not read";
    }
    QFile::remove(PathOf(".lib"));
    EXPECT_EQ(ReadError(), "File not found\rArquivo: " + PathOf(".lib"));
}

TEST_F(ProjectFilesTest, ProjectDataFileHoldsTheTwentyThreeKeysInOrder) {
    Form1->projectHeading.project = "Galpão";
    Form1->projectHeading.person = "Responsável técnico";
    SetCaseName(Cases(), 1, "Permanente");
    SetCaseName(Cases(), 2, "Vento 0°");
    Cases().setCaseCount(2);
    Save();

    // Text is written one byte per accented letter. The literal is split after "\xe9" because a
    // following "c" would otherwise be taken as part of the hex escape.
    QByteArray expected = "[Dados do Modelo]\r\nModelo=Galp\xe3o\r\n"
                          "Respons\xe1vel=Respons\xe1vel t\xe9"
                          "cnico\r\n"
                          "[Carregamentos B\xe1sicos]\r\nTag=2\r\n"
                          "Carregamento B\xe1sico 1=Permanente\r\n"
                          "Carregamento B\xe1sico 2=Vento 0\xb0\r\n";
    // All 20 name keys are written, even though the count says 2. That makes 3 + 20 = 23 keys.
    for (int n = 3; n <= 20; ++n)
        expected += "Carregamento B\xe1sico " + QByteArray::number(n) + "=\r\n";
    EXPECT_EQ(Bytes("_cb.lib"), expected);

    Cases() = LoadCases();
    Form1->projectHeading.project.clear();
    Form1->projectHeading.person.clear();
    ASSERT_EQ(ReadError(), "");
    EXPECT_EQ(Form1->projectHeading.project, "Galpão");
    EXPECT_EQ(Form1->projectHeading.person, "Responsável técnico");
    EXPECT_EQ(Cases().caseCount(), 2);
    EXPECT_EQ(Name(0), "Permanente");
    EXPECT_EQ(Name(1), "Vento 0°");
    EXPECT_EQ(Name(2), "");
}

TEST_F(ProjectFilesTest, SavingOverAnExistingFileKeepsWhatAPersonAdded) {
    // The existing file has an extra key in the section the program writes, plus a section of its
    // own.
    Put("_cb.lib", "[Dados do Modelo]\r\nModelo=velho\r\nRevis\xe3o=3\r\n"
                   "[Notas]\r\nobra=centro\r\n");
    Form1->projectHeading.project = "novo";
    Save();
    const QByteArray saved = Bytes("_cb.lib");
    // The existing keys keep their places and the missing key "Responsável" is added to the end of
    // its section. The load case section, which was absent, follows the extra section.
    EXPECT_TRUE(saved.startsWith("[Dados do Modelo]\r\nModelo=novo\r\nRevis\xe3o=3\r\n"
                                 "Respons\xe1vel=\r\n[Notas]\r\nobra=centro\r\n"
                                 "[Carregamentos B\xe1sicos]\r\nTag=0\r\n"))
        << saved.toStdString();
    EXPECT_EQ(saved.count("Modelo="), 1);
}

TEST_F(ProjectFilesTest, AMissingProjectDataFileGivesTheDefaults) {
    // Saving first ensures a valid combination file exists, so only the project data file is
    // missing.
    Save();
    QFile::remove(PathOf("_cb.lib"));
    Form1->projectHeading.project = "Ponte";
    Form1->projectHeading.person = "Alguém";
    SetCaseName(Cases(), 1, "Permanente");
    Cases().setCaseCount(1);
    ASSERT_EQ(ReadError(), "");
    EXPECT_EQ(Form1->projectHeading.project, "");
    EXPECT_EQ(Form1->projectHeading.person, "");
    EXPECT_EQ(Cases().caseCount(), 0);
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(Name(row), "");
}

// The tables change only when both files have been read.
TEST_F(ProjectFilesTest, ANumberOfCasesThatIsNotOneOfTheTableIsRefused) {
    // The combination file written here is valid, so each error below comes from the project data
    // file.
    Save();
    const struct {
        QByteArray tag;
        QString message;
    } tags[] = {
        {"dois", "'dois' is not a valid integer value\rArquivo: %1"},
        {"21", "O arquivo %1 tem 21 carregamentos básicos; o número de carregamentos básicos vai "
               "de 0 a 20."},
        {"-1", "O arquivo %1 tem -1 carregamentos básicos; o número de carregamentos básicos vai "
               "de 0 a 20."},
        {"2147483647", "O arquivo %1 tem 2147483647 carregamentos básicos; o número de "
                       "carregamentos básicos vai de 0 a 20."},
    };
    // The old values are put back before each read, so each case checks that a refusal leaves them
    // unchanged.
    for (const auto& c : tags) {
        Put("_cb.lib", "[Dados do Modelo]\r\nModelo=Lido\r\n[Carregamentos B\xe1sicos]\r\n"
                       "Tag=" +
                           c.tag + "\r\nCarregamento B\xe1sico 1=Novo\r\n");
        Form1->projectHeading.project = "Antes";
        SetCaseName(Cases(), 1, "Antigo");
        Cases().setCaseCount(1);
        EXPECT_EQ(ReadError(), QString(c.message).replace("%1", PathOf("_cb.lib")));
        EXPECT_EQ(Form1->projectHeading.project, "Antes");
        EXPECT_EQ(Cases().caseCount(), 1);
        EXPECT_EQ(Name(0), "Antigo");
    }
    // A file without the model section, and with the upper bound 20, is accepted.
    Put("_cb.lib", "[Carregamentos B\xe1sicos]\r\nTag=20\r\n");
    EXPECT_EQ(ReadError(), "");
    EXPECT_EQ(Cases().caseCount(), 20);
}

} // namespace
