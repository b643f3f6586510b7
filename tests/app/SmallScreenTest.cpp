// The program on a laptop's screen, 1366 x 768: every window it opens can be reached whole. On
// a screen with room, a window keeps the place and size it was given.
#include "AppFixture.h"

#include "app/AnalysisTypeDialog.h"
#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/CreditsWindow.h"
#include "app/ImperfectionsDialog.h"
#include "app/ProjectDataDialog.h"
#include "app/SplashWindow.h"
#include "editing/LineEntryDialog.h"
#include "exchange/DxfTextWindow.h"
#include "results/ReportViewer.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The laptop's screen, where the program starts, and an office screen to its right.
const QRect Laptop(0, 0, 1366, 768);
const QRect Office(1366, 0, 1280, 1024);

QString ScreenEntry(const char* name, const QRect& r) {
    return QString(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,
                      "logicalDpi": 96})")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The application on two offscreen screens; its windows have frames. The screen whose name comes
// first in order is the primary one.
class SmallScreenApplication : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QString config = folder.filePath("screens.json");
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString(R"({"windowFrameMargins": true, "screens": [%1, %2]})")
                       .arg(ScreenEntry("laptop", Laptop), ScreenEntry("office", Office))
                       .toUtf8());
        file.close();
        setenv("QT_QPA_PLATFORM", qPrintable("offscreen:configfile=" + config), 1);
        static int argc = 1;
        static char name[] = "korv_small_screen_test";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), Laptop);
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
    }
    void TearDown() override { app.reset(); }

private:
    QTemporaryDir folder;
    std::unique_ptr<QApplication> app;
};

const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new SmallScreenApplication);

class SmallScreenTest : public AppFixture {
protected:
    // Whether the whole window, with its frame, lies within the laptop's screen.
    static testing::AssertionResult onScreen(const QWidget* window) {
        if (Laptop.contains(window->frameGeometry()))
            return testing::AssertionSuccess();
        const QRect f = window->frameGeometry();
        return testing::AssertionFailure()
               << window->windowTitle().toStdString() << " lies at (" << f.x() << ", " << f.y()
               << ") with " << f.width() << " x " << f.height();
    }
};

// The viewer, placed for a taller screen, comes up into this one at the size it was given, and
// its text with its scroll bars fills it.
TEST_F(SmallScreenTest, ReportViewerComesWithinTheScreen) {
    ShowMainWindow();
    for (int line = 1; line <= 300; ++line)
        Form1->Report.append(QString("linha %1\r").arg(line));
    Form1->reportButton->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form12));
    EXPECT_TRUE(onScreen(Form12));
    EXPECT_EQ(Form12->x(), 429);
    EXPECT_EQ(Form12->size(), QSize(733, 636));
    EXPECT_EQ(Form12->RichEdit1->geometry(), Form12->rect());

    // Moved back off the screen, it comes in again the next time it opens.
    Form12->close();
    Form12->move(429, 276);
    Form1->reportButton->click();
    EXPECT_TRUE(onScreen(Form12));
    Form12->close();

    // On the office screen it has room: it stays where it was put, at the size it was given.
    const QRect onOffice(Office.x() + 429, 276, 733, 636);
    Form12->setGeometry(onOffice);
    Form1->reportButton->click();
    EXPECT_EQ(Form12->geometry(), onOffice);
    Form12->close();
}

TEST_F(SmallScreenTest, EveryOtherWindowOpensWithinTheScreen) {
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    EXPECT_TRUE(onScreen(Form1));
    EXPECT_TRUE(onScreen(Form4)) << "the splash";
    Form1->endSplash();

    const struct {
        const char* what;
        QWidget* window;
        std::function<void()> open;
    } windows[] = {
        {"line entry", Form3,
         [] {
             Form1->lineButton->click();
             Form1->keyboardButton->click();
         }},
        {"combinations", Form5, [] { Form1->combinationTableItem->trigger(); }},
        {"basic load cases", Form6, [] { Form1->basicLoadCaseTableItem->trigger(); }},
        {"credits", Form7, [] { Form1->creditsItem->trigger(); }},
        {"project data", Form8, [] { Form1->projectDataItem->trigger(); }},
        // The modal ones, shown as their commands show them but without waiting for an answer.
        {"analysis type", Form9, [] { Form9->show(); }},
        {"DXF text", Form10, [] { Form10->show(); }},
        {"imperfections", Form11, [] { Form11->show(); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        w.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
        EXPECT_TRUE(onScreen(w.window));
        w.window->close();
    }
}

} // namespace
