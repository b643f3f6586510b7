/*
 * Checks ToolDialog::openTool and the ways of closing the dialog. While open, the dialog shows
 * modeless and on top, where it was placed, and the main window is disabled. Accepting through a
 * button, close() and Escape each hide it and enable the main window again, and it can then be
 * opened again.
 */
#include "platform/ToolDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A main window with one tool dialog whose "Confirma" button accepts it.
class ToolDialogTest : public testing::Test {
protected:
    // The dialog is made with main as its parent. This relies on main being declared before
    // dialog, since members are built in declaration order.
    ToolDialogTest() : dialog(&main) {
        auto* layout = new QVBoxLayout(&dialog);
        confirmButton = new QPushButton("Confirma", &dialog);
        layout->addWidget(confirmButton);
        QObject::connect(confirmButton, &QPushButton::clicked, &dialog, &QDialog::accept);
        // Placed before opening, so openAndCheck can verify that openTool keeps this geometry.
        dialog.setGeometry(429, 276, 300, 200);
        main.show();
        // Waits until main is on screen, so later window-state checks apply to a shown window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    void openAndCheck() {
        dialog.openTool();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.isModal());
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The main window stays disabled for as long as the tool dialog is open.
        EXPECT_FALSE(main.isEnabled());
        EXPECT_TRUE(dialog.isEnabled()) << "the open tool window takes input";
        EXPECT_TRUE(confirmButton->isEnabled());
        EXPECT_EQ(dialog.geometry(), QRect(429, 276, 300, 200)) << "shown where it was placed";
    }

    void expectClosed() {
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(main.isEnabled());
    }

    // Must stay declared above dialog, which takes its address in the constructor.
    QMainWindow main;
    korv::ToolDialog dialog;
    QPushButton* confirmButton = nullptr;
};

TEST_F(ToolDialogTest, ConfirmHidesItAndEnablesTheMainWindow) {
    openAndCheck();
    QTest::mouseClick(confirmButton, Qt::LeftButton);
    expectClosed();
}

TEST_F(ToolDialogTest, CloseBoxAndEscapeDoTheSame) {
    openAndCheck();
    dialog.close(); // what the close box asks for
    expectClosed();

    openAndCheck();
    // Escape on a QDialog rejects it, so this checks the reject path as well as accept.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    expectClosed();
}

TEST_F(ToolDialogTest, OpensAgainAfterClosing) {
    // Two rounds, to check that closing leaves the dialog ready to be opened again.
    for (int i = 0; i < 2; ++i) {
        openAndCheck();
        QTest::mouseClick(confirmButton, Qt::LeftButton);
        expectClosed();
    }
}

} // namespace
