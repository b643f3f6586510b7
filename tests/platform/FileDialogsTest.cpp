/*
 * Tests korv's file dialog functions. Most tests replace the dialog through setFileDialogHandler
 * with a handler that records each request and returns a preset answer. One test drives the real
 * QFileDialog from a zero-delay timer, which fires once the modal dialog is running its own event
 * loop.
 */
#include "platform/FileDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

using korv::FileDialogMode;
using korv::FileDialogOptions;

// SetUp installs the recording handler and keeps the one it replaced; TearDown restores it, so
// later tests reach the real dialog.
class AnsweredDialogs : public testing::Test {
protected:
    void SetUp() override {
        previous = korv::setFileDialogHandler(
            [this](FileDialogMode mode, const FileDialogOptions& options) {
                asked.push_back({mode, options.filter});
                return answer;
            });
    }
    void TearDown() override { korv::setFileDialogHandler(previous); }

    struct Asked {
        FileDialogMode mode;
        QString filter;
    };
    korv::FileDialogHandler previous;
    std::vector<Asked> asked;
    // An empty optional acts as a cancel, and the ask functions pass it through as std::nullopt.
    std::optional<QString> answer;
};

TEST_F(AnsweredDialogs, AnswerIsAFileNameOrACancel) {
    answer = "/tmp/ponte.lib";
    EXPECT_EQ(korv::askOpenFileName({"Arquivo|*.lib", ""}), "/tmp/ponte.lib");
    answer.reset();
    EXPECT_EQ(korv::askSaveFileName({"Arquivo BMP|*.bmp", ""}), std::nullopt);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].mode, FileDialogMode::Open);
    EXPECT_EQ(asked[0].filter, "Arquivo|*.lib");
    EXPECT_EQ(asked[1].mode, FileDialogMode::Save);
}

// The default suffix "txt" is added only to a name with no extension: "/tmp/relatorio" becomes
// "/tmp/relatorio.txt", while ".doc" stays as typed. An empty default suffix adds nothing.
TEST_F(AnsweredDialogs, DefaultSuffixGoesOnlyOnANameWithoutOne) {
    const FileDialogOptions report{"Arquivo texto (*.txt)|*.txt", "txt"};
    struct Case {
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {{"/tmp/relatorio", "/tmp/relatorio.txt"},
                          {"/tmp/relatorio.txt", "/tmp/relatorio.txt"},
                          {"/tmp/relatorio.doc", "/tmp/relatorio.doc"}};
    for (const Case& c : cases) {
        answer = QString(c.typed);
        EXPECT_EQ(korv::askSaveFileName(report), QString(c.chosen)) << c.typed;
    }
    answer = "/tmp/ponte";
    EXPECT_EQ(korv::askSaveFileName({"Arquivo |*.lib", ""}), "/tmp/ponte");
}

// The real dialog, answered by a timer through its own widgets.
TEST(RealFileDialog, ShowsTheFiltersAndReturnsTheChosenFile) {
    QTemporaryDir dir;
    const QString chosen = dir.filePath("desenho.dxf");
    QStringList filters;
    // This runs inside the modal dialog's event loop. The name is set directly and Return accepts
    // it. If the dialog is still visible afterwards, it is rejected so that the test cannot block.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (nameEdit) {
            nameEdit->setText(chosen); // typing would open the completer's popup
            QTest::keyClick(nameEdit, Qt::Key_Return);
        }
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog did not take the typed name";
            static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
        }
    });
    EXPECT_EQ(korv::askSaveFileName({"Arquivo DXF|*.dxf", ""}), chosen);
    // The "Arquivo DXF|*.dxf" filter reaches the dialog as "Arquivo DXF (*.dxf)".
    EXPECT_EQ(filters, QStringList{"Arquivo DXF (*.dxf)"});

    // Escape cancels the open dialog, which shows up as std::nullopt.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(korv::askOpenFileName({"Arquivo|*.lib", ""}), std::nullopt);
}

} // namespace
