/*
 * These tests drive the program's forms through AppFixture. portal() fills the shared model lists
 * and form fields with one bar and one named case. SetUp swaps in a file dialog handler that
 * checks for a Save of text files, counts the calls and returns `chosen`. The fixture's `boxes`
 * list records each message box, and `answer` sets the reply to confirmations. The tests cover
 * WordFile building the data part from the forms, WordResult following four menu check items, the
 * Form12 viewer's window and text, and saving that text with a Ctrl left click.
 */
#include "../app/AppFixture.h"
#include "../support/LoadCaseEdits.h"

#include "app/AnalysisTypeDialog.h"
#include "model/Element.h"
#include "model/Node.h"
#include "platform/FileDialogs.h"
#include "results/ReportViewer.h"

#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <optional>

namespace {

// The program's windows, a start folder of their own with an "images" folder for the model, and
// the file dialogs answered by the test.
class ReportWindowTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ShowMainWindow();
        ASSERT_TRUE(start.isValid());
        // The snapshot bitmap is written into this folder, as picture() shows.
        ASSERT_TRUE(QDir(start.path()).mkdir("images"));
        // The previous handler is kept so that TearDown can restore it for other tests.
        previousDialogs = korv::setFileDialogHandler(
            [this](korv::FileDialogMode mode, const korv::FileDialogOptions& options) {
                EXPECT_EQ(mode, korv::FileDialogMode::Save);
                EXPECT_EQ(options.filter, "Arquivo texto (*.txt)|*.txt");
                ++dialogs;
                // An empty `chosen` stands for a cancelled dialog, as the replace test uses it.
                return chosen;
            });
    }

    void TearDown() override {
        korv::setFileDialogHandler(previousDialogs);
        // The handler is restored and the model lists cleared before the base fixture tears down.
        ClearModelLists();
        AppFixture::TearDown();
    }

    // One bar with its records, one named basic load case, one combination.
    void portal() {
        // The nodes are numbered 1 and 2. Node 2 at x = 4 gives the "4.00000" row that the data
        // part test looks for.
        TNode* left = AddNode({0, 0, 0}, 1);
        left->RWUY = 1;
        TNode* right = AddNode({4, 0, 0}, 2);
        TElement* bar = AddElement(*left, *right, 1);
        bar->RWMat = "Aço";
        bar->RWSec = "Perfil";
        // The material and section go into the shared lists so the bar's names resolve. A missing
        // name would stop the data part with an index error.
        auto* material = new TMaterial;
        material->SetData("Aço", 205000000, 78.5, 0.000012);
        MaterialList->Add(material);
        auto* section = new TSection;
        section->SetData("Perfil", 0.0125, 0.000254, 0.3, 0.15);
        SectionList->Add(section);
        // The case is named before the count is set to 1, so case 1 is listed as Permanente.
        SetCaseName(Form1->loadCases, 1, "Permanente");
        Form1->loadCases.setCaseCount(1);
        Form1->projectHeading.project = "Galpão";
        Form1->projectHeading.person = "Eng. Ana";
        Form9->AnalysisName = "Linear Geométrica";
        Form1->StartDir = start.path(); // once the bar has its load pictures
    }

    QString picture() const { return start.path() + "/images/auxbmpfile.bmp"; }

    // The button is shown by hand, since no result view is open here. Clicking it opens Form12,
    // and the wait makes sure the window is on screen before any checks.
    void openViewer() {
        Form1->reportButton->show(); // as result view shows it
        QTest::mouseClick(Form1->reportButton, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form12));
    }

    // Point (30, 30) falls inside the text area's viewport.
    void clickText(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(Form12->RichEdit1->viewport(), button, modifiers, QPoint(30, 30));
    }

    // A missing file returns "(missing)", so a comparison fails with a readable value instead of
    // an empty one.
    static QByteArray contents(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir start;
    std::optional<QString> chosen;
    int dialogs = 0;
    korv::FileDialogHandler previousDialogs;
};

// An entry from an earlier run and a leftover file where the bitmap goes are set up first. This
// shows that the report is cleared and that no file is left there afterwards.
TEST_F(ReportWindowTest, DataPartTakesTheWindowsDataAndEndsWithTheCaption) {
    portal();
    Form1->Report.append("an earlier run\r");
    QFile stale(picture());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    // Only the date is predictable, formatted in the system locale's short form, so the time after
    // it is not compared.
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);

    Form1->WordFile();

    const QStringList& entries = Form1->Report.entries();
    ASSERT_GT(entries.size(), 4);
    EXPECT_EQ(entries[0], "\r") << "cleared first";
    EXPECT_FALSE(entries.contains("an earlier run\r"));
    for (const char* line :
         {"Projeto                 :  Galpão\r", "Responsável             :  Eng. Ana\r",
          "Tipo de Análise         :  Linear Geométrica\r", "  1 : Permanente\r",
          "    2        4.00000        0.00000    0    0    0   0.00000   0.00000   0.00000\r",
          "               Permanente :    1.00000\r"})
        EXPECT_TRUE(entries.contains(QString::fromUtf8(line))) << line;
    const QStringList dated = entries.filter("Data e Hora :");
    ASSERT_EQ(dated.size(), 1);
    EXPECT_TRUE(dated[0].startsWith("Data e Hora :" + today + "  ")) << dated[0].toStdString();
    // After the three spacers, the data part ends with the caption line for the structure's
    // picture.
    EXPECT_EQ(entries.mid(entries.size() - 4),
              QStringList({"\r", "\r", "\r",
                           "Geometria e Condições de Contorno da Estrutura Analisada\r"}));
    EXPECT_FALSE(QFile::exists(picture())) << "the snapshot goes again";
}

// Because a folder has the bitmap's name, the snapshot cannot be created. The error is raised
// after the last combination line and before the spacers and the caption.
TEST_F(ReportWindowTest, SnapshotThatCannotBeWrittenStopsBeforeTheCaption) {
    portal();
    // A folder in the snapshot's place: the bitmap cannot be created.
    ASSERT_TRUE(QDir(start.path()).mkpath("images/auxbmpfile.bmp"));
    try {
        Form1->WordFile();
        FAIL() << "no error";
    } catch (const korv::Error& error) {
        EXPECT_EQ(error.message(), "Cannot create file " + picture());
    }
    EXPECT_EQ(Form1->Report.entries().last(), "               Permanente :    1.00000\r");
}

TEST_F(ReportWindowTest, ResultsPartFollowsTheReportMenuSwitches) {
    portal();
    // Node 1 has a Y reaction of 12.5 in the basic case and 17.5 in the combination. Node 2 has
    // only zeros. Each force row is one segment with N 0, 0, V 5, -5 (or 7, -7) and M 0, 0, so it
    // prints as FY 5 or 7.
    Form1->Results.BasicReactions = {{{0, 12.5, 0}}, {{0, 0, 0}}};
    Form1->Results.CombReactions = {{{0, 17.5, 0}}, {{0, 0, 0}}};
    Form1->Results.BasicEffortAlong = {{{1, 0, 0, 5, -5, 0, 0}}};
    Form1->Results.CombEffortAlong = {{{1, 0, 0, 7, -7, 0, 0}}};
    const QString basicForces = "    1    1        0.00000        5.00000        0.00000\r";
    const QString combinationForces = "    1    1        0.00000        7.00000        0.00000\r";
    const QString basicReaction = "    1        0.00000       12.50000        0.00000\r";
    const QString combinationReaction = "    1        0.00000       17.50000        0.00000\r";

    struct Case {
        TMenuItem* toggled;
        std::array<bool, 4> shown; // basic reaction, combination reaction, basic and comb. forces
    };
    // The toggles add up: each case flips one more item on top of the previous states. The last
    // case checks basic reactions back on, with everything else still off.
    const Case cases[] = {
        {nullptr, {true, true, true, true}},
        {Form1->basicReactionsItem, {false, true, true, true}},
        {Form1->combinationBarForcesItem, {false, true, true, false}},
        {Form1->combinationReactionsItem, {false, false, true, false}},
        {Form1->basicBarForcesItem, {false, false, false, false}},
        {Form1->basicReactionsItem, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        if (c.toggled) {
            c.toggled->trigger(); // what a click on the check item does
        }
        SCOPED_TRACE(c.toggled ? c.toggled->text().toStdString() : "all checked");
        // WordResult appends to the report, so it is cleared before each run to keep results from
        // one case out of the next.
        Form1->Report.clear();
        Form1->WordResult();
        const QStringList& entries = Form1->Report.entries();
        EXPECT_EQ(entries.contains(basicReaction), c.shown[0]);
        EXPECT_EQ(entries.contains(combinationReaction), c.shown[1]);
        EXPECT_EQ(entries.contains(basicForces), c.shown[2]);
        EXPECT_EQ(entries.contains(combinationForces), c.shown[3]);
        EXPECT_EQ(entries.contains("Reações de Apoio\r"), c.shown[0] || c.shown[1]);
        EXPECT_EQ(entries.contains("Esforços nas Barras\r"), c.shown[2] || c.shown[3]);
    }
}

// The viewer is modeless but disables the main form while it is open. Closing it enables the main
// form again.
TEST_F(ReportWindowTest, ViewerOpensModelessOnTopWithTheReportsLines) {
    for (const char* entry : {"\r", "Relatório de Processamento\r", "    2     ", "P1 , ", "\r"})
        Form1->Report.append(QString::fromUtf8(entry));
    EXPECT_FALSE(Form12->isVisible());
    openViewer();

    EXPECT_FALSE(Form12->isModal());
    EXPECT_TRUE(Form12->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(Form12->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(Form12->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_TRUE(Form12->isEnabled());
    EXPECT_EQ(Form12->windowTitle(), "Relatório de Processamento");
    // Placed for a larger screen, it comes within this one, 800 x 600, as wide as designed.
    EXPECT_TRUE(Form12->screen()->availableGeometry().contains(Form12->frameGeometry()));
    EXPECT_EQ(Form12->width(), 733);
    EXPECT_EQ(Form12->RichEdit1->geometry(), Form12->rect());
    EXPECT_TRUE(Form12->RichEdit1->isReadOnly());
    const QFontMetrics font(Form12->RichEdit1->font());
    EXPECT_EQ(font.horizontalAdvance("iiiii"), font.horizontalAdvance("WWWWW")) << "fixed pitch";
    EXPECT_EQ(Form12->RichEdit1->font().pixelSize(), 16);
    EXPECT_EQ(Form12->RichEdit1->toPlainText(),
              QString::fromUtf8("\n\nRelatório de Processamento\n\n    2     \nP1 , \n\n"));

    Form12->close(); // the close box
    EXPECT_FALSE(Form12->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    // 48 is the length of the text checked above: 2 newlines, the 26-character title, 2 newlines,
    // 10, 1, 5 and 2 characters.
    EXPECT_EQ(Form12->RichEdit1->toPlainText().size(), 48) << "the text stays";
}

// 300 lines make the text taller than the viewer, so the scroll bar has a range.
TEST_F(ReportWindowTest, ViewerShowsTheFirstLineWhenItOpensAndThenScrollsFreely) {
    for (int line = 1; line <= 300; ++line)
        Form1->Report.append(QString("linha %1\r").arg(line));
    openViewer();
    QScrollBar* bar = Form12->RichEdit1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    EXPECT_EQ(bar->value(), bar->maximum()) << "the user scrolls freely meanwhile";

    Form12->close();
    openViewer();
    // Opening the viewer again puts the first line back at the top, even after the user scrolled
    // to the bottom.
    EXPECT_EQ(bar->value(), 0);

    bar->setValue(bar->maximum());
    Form12->repaint();
    EXPECT_EQ(bar->value(), bar->maximum()) << "a repaint keeps the place";
}

// A name typed without an extension gets ".txt" added. The file holds the viewer's lines, each
// ending in CR LF, plus one more CR LF at the end, in Windows-1252. No message box appears, and
// the viewer stays open.
TEST_F(ReportWindowTest, CtrlLeftClickSavesTheTextByteForByte) {
    for (const char* entry : {"\r", "Ação\r", "    2     ", "P1 , ", "\r"})
        Form1->Report.append(QString::fromUtf8(entry));
    openViewer();
    chosen = start.path() + "/relatorio"; // no extension typed

    clickText(Qt::LeftButton, Qt::ControlModifier);

    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(contents(start.path() + "/relatorio.txt"),
              QByteArray("\r\n\r\nA\xE7\xE3o\r\n\r\n    2     \r\nP1 , \r\n\r\n\r\n"));
    EXPECT_TRUE(Form12->isVisible());
}

// Only a left click with Ctrl alone opens the dialog. Adding Shift or Alt, or using another
// button, opens none and writes no file.
TEST_F(ReportWindowTest, OtherClicksInTheTextSaveNothing) {
    Form1->Report.append("texto\r");
    openViewer();
    chosen = start.path() + "/relatorio.txt";
    const std::pair<Qt::MouseButton, Qt::KeyboardModifiers> clicks[] = {
        {Qt::LeftButton, Qt::NoModifier},
        {Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier},
        {Qt::RightButton, Qt::ControlModifier},
        {Qt::MiddleButton, Qt::ControlModifier},
    };
    for (const auto& [button, modifiers] : clicks)
        clickText(button, modifiers);
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(QFile::exists(*chosen));
}

// An existing file brings up a confirmation. A "no" keeps the old contents. A "yes" writes
// "novo\r\n\r\n": the entry's two lines, each followed by CR LF. A cancelled dialog still counts
// as a call but asks nothing and writes nothing.
TEST_F(ReportWindowTest, ReplacingAFileIsAskedAndCancellingSavesNothing) {
    Form1->Report.append("novo\r");
    openViewer();
    chosen = start.path() + "/relatorio.txt";
    QFile old(*chosen);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo");
    old.close();

    answer = false;
    clickText(Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, korv::MessageKind::Confirmation);
    EXPECT_EQ(boxes[0].text, "Deseja substituir o arquivo existente?");
    EXPECT_EQ(contents(*chosen), "antigo");

    answer = true;
    clickText(Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(contents(*chosen), "novo\r\n\r\n");

    chosen.reset(); // the dialog cancelled
    clickText(Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(boxes.size(), 2);
}

// A folder that does not exist makes the write fail. The failure is shown as an error box naming
// the path, and the viewer stays open.
TEST_F(ReportWindowTest, AFileThatCannotBeWrittenIsReported) {
    openViewer();
    chosen = start.path() + "/sem pasta/relatorio.txt";
    clickText(Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, korv::MessageKind::Error);
    EXPECT_EQ(boxes[0].text, "Cannot create file " + *chosen);
    EXPECT_TRUE(Form12->isVisible());
}

} // namespace
