// Start-up, the splash, the exit command and the credits window.
#include "AppFixture.h"

#include "app/AnalysisTypeDialog.h"
#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/CreditsWindow.h"
#include "app/ImperfectionsDialog.h"
#include "app/ProjectDataDialog.h"
#include "app/SplashWindow.h"
#include "scene/Scene.h"
#include "scene/Viewer.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QUrl>

namespace {

using StartupTest = AppFixture;

// Checks the state a fresh run starts from: a maximized main window titled "Korvatile", no nodes,
// bars, selection or pick, no project, the current folder as StartDir, the edit view and a linear
// analysis.
TEST_F(StartupTest, StartsFromTheSameStateEveryRun) {
    EXPECT_EQ(Form1->windowTitle(), "Korvatile");
    EXPECT_TRUE(Form1->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(Form1->NodeCounter, 0);
    EXPECT_EQ(Form1->ElementCounter, 0);
    EXPECT_FALSE(Form1->Selection.has_value());
    EXPECT_FALSE(Form1->NewPick.has_value());
    EXPECT_TRUE(Form1->ProjectName.isEmpty());
    EXPECT_TRUE(Form1->ProjectDir.isEmpty());
    EXPECT_EQ(Form1->StartDir, QDir::currentPath());
    EXPECT_EQ(Form1->ZoomStep, 0);
    EXPECT_FALSE(Form1->modes.lineStarted);
    EXPECT_EQ(Form1->modes.view, View::Edit);
    EXPECT_FALSE(Form1->HideCursor);
    EXPECT_EQ(Form1->OpenMenuIndex, 0); // the first layout opened "Geometria"
    EXPECT_EQ(Form1->analysisType, AnalysisType::Linear);

    // BackColor holds white as 0xFFFFFF and the viewer's background matches it; nodes are drawn
    // opaque black and bars opaque grey at 0.4.
    EXPECT_EQ(Form1->BackColor, 0xFFFFFFu);
    EXPECT_EQ(Form1->GLSceneViewer->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(Form1->NodeColor, (korv::scene::Color{0, 0, 0, 1}));
    EXPECT_EQ(Form1->ElementColor, (korv::scene::Color{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(Form1->ForeColor.R, 0);
    EXPECT_EQ(Form1->ForeColor.Alfa, 1);

    // The model works on the main window's state.
    EXPECT_EQ(&TheModelContext(), &Form1->Model);
    EXPECT_EQ(TheModelContext().Nodes, Form1->Nodes);
    EXPECT_EQ(TheModelContext().Elements, Form1->Elements);
    EXPECT_EQ(TheModelContext().SceneScale(), 1.0f);
    // Raising the counter through the context shows in Form1->NodeCounter, so the context works on
    // the window's own fields rather than on copies.
    ++TheModelContext().NodeCounter;
    EXPECT_EQ(Form1->NodeCounter, 1);
}

TEST_F(StartupTest, EveryOtherWindowExistsHidden) {
    // Each secondary window listed must already exist at start and stay hidden until a command
    // shows it.
    const QList<QWidget*> windows = {Form4, Form5, Form6, Form7, Form8, Form9, Form11};
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
    EXPECT_EQ(Form4->windowTitle(), "Korvatile - NAV - OTRB - KRM");
    EXPECT_EQ(Form4->size(), QSize(409, 288));
    // The splash picture fills the splash window exactly: both are 409 x 288.
    EXPECT_EQ(Form4->Image1->pixmap().size(), QSize(409, 288)) << "the splash picture is loaded";
    EXPECT_FALSE(Form7->Image1->pixmap().isNull());
    EXPECT_FALSE(Form1->logoPicture->pixmap().isNull()) << "the logo";
    EXPECT_FALSE(Form1->acronymPicture->pixmap().isNull()) << "the acronym strip";
}

TEST_F(StartupTest, SplashStaysOnTopOfTheDisabledWindowForTwoSeconds) {
    // The timer is set to two seconds but starts only when the main window is first shown.
    EXPECT_EQ(Form1->splashTimer->interval(), 2000);
    EXPECT_FALSE(Form1->splashTimer->isActive());

    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_TRUE(Form4->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // While the splash is up, the main window is disabled but the splash is not, and the splash is
    // centred on the main window's frame.
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_TRUE(Form4->isEnabled()) << "its picture shows in its own colours, not greyed";
    EXPECT_TRUE(Form1->splashTimer->isActive());
    EXPECT_EQ(Form4->geometry().center(), Form1->frameGeometry().center());

    // Waits up to five seconds for the timer to hide the splash. Afterwards the window is enabled
    // again and the timer is not restarted.
    QTRY_VERIFY_WITH_TIMEOUT(!Form4->isVisible(), 5000);
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_FALSE(Form1->splashTimer->isActive()) << "the splash is shown once";
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(StartupTest, ExitAsksAndOnlyOkEndsTheProgram) {
    ShowMainWindow();
    // answer sets what the recorded confirmation box returns; with false the program keeps running
    // after the one question.
    answer = false;
    Form1->exitItem->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, korv::MessageKind::Confirmation);
    EXPECT_EQ(boxes[0].text,
              "O Programa será encerrado e as modificações serão perdidas.\rDeseja Continuar?");
    EXPECT_TRUE(Form1->isVisible());

    answer = true;
    // The exit button asks the same question once more, making a second box in all, and with true
    // the window closes.
    QTest::mouseClick(Form1->exitButton, Qt::LeftButton);
    EXPECT_EQ(boxes.size(), 2) << "no further question";
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(StartupTest, ClosingTheWindowAsksNothing) {
    ShowMainWindow();
    // Only the exit command asks; closing the window directly shows no box.
    Form1->close();
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(StartupTest, ADecimalCommaEndsTheProgramWithAMessage) {
    ShowMainWindow();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Form1->showSplashOnFirstShow();
    // The C locale is restored before any assertion, so a failing ASSERT cannot leave the decimal
    // comma in place for later tests.
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, korv::MessageKind::Plain);
    EXPECT_EQ(boxes[0].text, "O símbolo separador de decimal deve ser definido como \".\"");
    EXPECT_FALSE(Form1->isVisible());
}

// Records the web addresses that the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The slot is found by the name "open" given to setUrlHandler, so renaming it means the
    // addresses are no longer caught.
    void open(const QUrl& url) { opened.append(url); }
};

TEST_F(StartupTest, CreditsNameTheLibrariesAndOpenTheirSites) {
    ShowMainWindow();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");

    Form1->creditsItem->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form7));
    EXPECT_EQ(Form7->windowTitle(), "Créditos");
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_EQ(Form7->width(), 531);

    QStringList texts;
    for (const QLabel* label : Form7->findChildren<QLabel*>())
        texts.append(label->text());
    const QString all = texts.join('\n');
    EXPECT_TRUE(all.contains("LCPM"));
    EXPECT_TRUE(all.contains("NAV | OTRB | KRM"));
    EXPECT_TRUE(all.contains("Qt (https://www.qt.io)"));
    EXPECT_TRUE(all.contains("Eigen (https://eigen.tuxfamily.org)"));

    // Clicking the two areas in turn must open the Qt site and then the Eigen site, in that order.
    QTest::mouseClick(Form7->Image2, Qt::LeftButton);
    QTest::mouseClick(Form7->Image3, Qt::LeftButton);
    // The handler is removed before the checks and before catcher is destroyed, so no later https
    // address is sent to a dead object.
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(catcher.opened,
              (QList<QUrl>{QUrl("https://www.qt.io"), QUrl("https://eigen.tuxfamily.org")}));
    // Each area lies over its own line.
    EXPECT_FALSE(Form7->Image2->geometry().intersects(Form7->Image3->geometry()));
    EXPECT_GT(Form7->Image2->width(), 0);

    // Closing the credits window gives the main window back its input.
    Form7->close();
    EXPECT_FALSE(Form7->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
}

} // namespace

#include "StartupTest.moc"
