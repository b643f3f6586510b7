// The DXF drawing in the DXF text window, and its save from there.
#include "ExchangeFixture.h"

#include "exchange/DxfTextWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Each test drives the modal DXF text window from inside its own event loop, through a zero-delay
// timer started before the window is shown.
class DxfExportTest : public ExchangeTest {
protected:
    // Runs `action` while the DXF text window is shown, then leaves it with "Confirma" unless the
    // action closed it. Returns whether the window was up, modal, when the action began.
    bool whileShown(const std::function<void()>& action, const std::function<void()>& open) {
        bool shownModal = false;
        // The zero-delay callback runs only once an event loop is running. That is the modal
        // window's loop, started by `open()`, so the action sees the window already shown. The
        // reference captures stay valid because `open()` does not return until the window closes.
        QTimer::singleShot(0, Form10, [&] {
            shownModal = Form10->isVisible() && Form10->isModal();
            action();
            // Without this closing click, a window the action leaves open would keep `open()` from
            // ever returning.
            if (Form10->isVisible())
                QTest::mouseClick(Form10->confirmButton, Qt::LeftButton);
        });
        open();
        return shownModal;
    }
    bool exportWhileShown(const std::function<void()>& action) {
        return whileShown(action, [this] { form->dxfExportButton->click(); });
    }

    QStringList windowLines() const { return Form10->drawingText->toPlainText().split('\n'); }

    // A mouse button pressed and released over the text, as a selection by dragging.
    void dragOverText(Qt::MouseButton button = Qt::LeftButton) {
        QWidget* text = Form10->drawingText->viewport();
        // The save dialog count is noted first, so the test can check that a press and a move
        // alone ask for nothing.
        const std::size_t asked = dialogs.size();
        QTest::mousePress(text, button, {}, QPoint(5, 5));
        QTest::mouseMove(text, QPoint(60, 20));
        EXPECT_EQ(dialogs.size(), asked) << "nothing asked before the release";
        QTest::mouseRelease(text, button, {}, QPoint(60, 20));
    }

    // Bar 1 carries a diagram, bar 2 a deformed shape, as the result view draws them.
    void drawResults() {
        drawBar(0, 0, 3, 4);
        drawBar(3, 4, 3, 0);
        TElement* first = bar(0);
        first->RWDBorderI->addVertex(0, 0);
        first->RWDBorderI->addVertex(-0.4f, 0.3f);
        first->RWDBorderF->addVertex(3, 4);
        first->RWDBorderF->addVertex(2.6f, 4.3f);
        for (const QVector3D& v :
             {QVector3D(-0.4f, 0.3f, 0), QVector3D(1.1f, 2.1f, 0), QVector3D(2.6f, 4.3f, 0)})
            first->RWDiagram->addVertex(v);
        first->RWDBorderM->addVertex(9, 9); // never written
        TElement* second = bar(1);
        for (const QVector3D& v : {QVector3D(3, 4, 0), QVector3D(3.25f, 2, 0), QVector3D(3, 0, 0)})
            second->RWFinalPos->addVertex(v);
        // Combined results make the export behave as it does after a run. Without them, the
        // structure width is written as 0, as a later test checks.
        form->CombEffortExt = {{5, 0, 0, 0, 0, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 0, 0}};
    }

    static QByteArray golden(const char* name) {
        // The golden files are read from the source tree named by KORV_SOURCE_DIR. A file that
        // fails to open gives a failed expectation and empty data.
        QFile file(QString::fromLocal8Bit(std::getenv("KORV_SOURCE_DIR")) +
                   "/tests/exchange/fixtures/" + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }
    // The golden file's lines, as the window shows them.
    static QStringList goldenLines(const char* name) {
        QString text = golden(name);
        text.chop(1); // the end of the last line
        // Chopping the final newline keeps the split from adding an empty last line that the
        // window does not show.
        return text.split('\n');
    }
};

TEST_F(DxfExportTest, OneBarAfterARunInTheWindow) {
    drawBar(0, 0, 4, 0);
    form->CombEffortExt = {{4, 1, 1, 1, 1, 1, 1, 1, 1}};
    QStringList shown;
    // The window shows the lines at once, without any save, and it was modal when the action ran.
    EXPECT_TRUE(exportWhileShown([&] { shown = windowLines(); }));
    EXPECT_EQ(shown, goldenLines("one-bar.dxf"));
    EXPECT_FALSE(Form10->isVisible());
    EXPECT_FALSE(form->dxfExportButton->isVisible()) << "the window never shows the export button";
}

TEST_F(DxfExportTest, ResultLinesSavedFromTheWindow) {
    drawResults();
    // `answer` is the file name the fixture's save dialog answers with.
    answer = "saved.dxf";
    exportWhileShown([&] { dragOverText(); });
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].mode, korv::FileDialogMode::Save);
    EXPECT_EQ(dialogs[0].filter, "");
    EXPECT_EQ(dialogs[0].defaultSuffix, "");
    // The saved file uses CRLF line ends, while the golden file uses '\n'.
    EXPECT_EQ(readFile("saved.dxf"), golden("results.dxf").replace("\n", "\r\n"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(DxfExportTest, EachExportStartsAnewAndResultLinesCountWhateverIsShown) {
    drawResults();
    // Hiding the diagram and the deformed shape does not remove their lines from the export. A
    // second export also rebuilds the text rather than adding to it.
    form->Diagram->setVisible(false);
    form->FinalPosition->setVisible(false);
    QStringList first, second;
    exportWhileShown([&] { first = windowLines(); });
    exportWhileShown([&] { second = windowLines(); });
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, goldenLines("results.dxf"));
}

TEST_F(DxfExportTest, WithoutARunTheStructureHasNoWidth) {
    drawBar(0, 0, 4, 0);
    QStringList lines;
    exportWhileShown([&] { lines = windowLines(); });
    // Only the one structure polyline writes a width, and both of its width values are "0".
    ASSERT_EQ(lines.count("  40"), 1);
    EXPECT_EQ(lines[lines.indexOf("  40") + 1], "0");
    EXPECT_EQ(lines[lines.indexOf("  41") + 1], "0");
}

TEST_F(DxfExportTest, SaveTakesTheUsersEditsAndAnyButton) {
    answer = "edited.dxf";
    whileShown(
        [&] {
            EXPECT_EQ(windowLines(), QStringList{"RichEdit1"}) << "the text before any export";
            Form10->drawingText->moveCursor(QTextCursor::End);
            QTest::keyClicks(Form10->drawingText, "ab");
            QTest::keyClick(Form10->drawingText, Qt::Key_Return);
            QTest::keyClicks(Form10->drawingText, "c");
            // A release of the right button also saves. The file then holds the edited text, with
            // CRLF after every line including the last, as the check below shows.
            dragOverText(Qt::RightButton);
        },
        [this] { form->showDxfTextWindow(); });
    EXPECT_EQ(readFile("edited.dxf"), "RichEdit1ab\r\nc\r\n");
}

TEST_F(DxfExportTest, CancelledSaveWritesNothingAndAFailedOneIsReported) {
    drawBar(0, 0, 4, 0);
    exportWhileShown([&] {
        dragOverText();
        // This set answer applies only to the second drag. The first drag saves nothing and leaves
        // no file, so both drags ask for a file name.
        answer = "."; // the folder itself cannot be written as a file
        dragOverText();
        EXPECT_TRUE(Form10->isVisible()) << "the window stays after a failed save";
    });
    EXPECT_EQ(dialogs.size(), 2u);
    // Neither drag left a file in the folder, and only the second one, which failed, gives a
    // message.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(boxes, QStringList{"File access denied"});
}

TEST_F(DxfExportTest, BothButtonsCloseTheWindow) {
    for (QPushButton* button : {Form10->confirmButton, Form10->cancelButton}) {
        bool closed = false;
        // The zero-delay timer again runs the click inside the modal loop that `showDxfTextWindow`
        // starts.
        QTimer::singleShot(0, Form10, [&] {
            QTest::mouseClick(button, Qt::LeftButton);
            closed = !Form10->isVisible();
        });
        form->showDxfTextWindow();
        EXPECT_TRUE(closed) << button->text().toStdString();
    }
    EXPECT_EQ(Form10->windowTitle(), "Seção Transversal");
}

} // namespace
