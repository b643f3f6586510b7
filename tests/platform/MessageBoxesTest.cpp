/*
 * Checks the message-box layer in two ways. RecordedBoxes swaps in a handler through
 * setMessageBoxHandler that records each box's kind and text and answers with answerOk, so
 * confirm, showMessage, showInformation, runCommand and connectCommand can be checked without any
 * window. RealBoxes lets the real modal QMessageBox come up and answers it from a zero-delay timer
 * that also reads its text, icon, buttons and enabled state. runCommand and connectCommand are
 * checked as boundaries: a thrown korv::Error or std::runtime_error stops the command, is shown as
 * an Error box with its message, and the program carries on.
 */
#include "platform/MessageBoxes.h"
#include "platform/Command.h"
#include "platform/Error.h"
#include "platform/ErrorHandler.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>
#include <vector>

namespace {

using korv::MessageKind;

// Records every box and answers it with OK or Cancel.
class RecordedBoxes : public testing::Test {
protected:
    // One recorded box, holding the kind and text exactly as the handler received them.
    struct Shown {
        MessageKind kind;
        QString text;
    };
    void SetUp() override {
        // The lambda captures this, so it must be replaced before the fixture dies, which TearDown
        // does. answerOk is read at each call, so a test can change the answer between two boxes.
        previous = korv::setMessageBoxHandler([this](MessageKind kind, const QString& text) {
            shown.push_back({kind, text});
            return answerOk;
        });
    }
    void TearDown() override { korv::setMessageBoxHandler(previous); }

    // The handler in force before SetUp, handed back by setMessageBoxHandler and restored in
    // TearDown so no test leaks its recorder into the next.
    korv::MessageBoxHandler previous;
    std::vector<Shown> shown;
    bool answerOk = true;
};

TEST_F(RecordedBoxes, OnlyOkConfirms) {
    // The handler gets the text with its \r as passed in; only the real box in
    // ConfirmationShowsOkAndCancelWithLineBreaks shows it as \n.
    const QString question =
        QString::fromUtf8("Os dados não gravados serão perdidos.\rDeseja Continuar?");
    EXPECT_TRUE(korv::confirm(question));
    answerOk = false;
    EXPECT_FALSE(korv::confirm(question));
    // Both boxes are recorded even though the second was answered with Cancel.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(shown[0].text, question);
}

TEST_F(RecordedBoxes, EachBoxHasItsKind) {
    korv::showMessage("Erro ao iniciar o programa de processamento!");
    korv::showInformation(QString::fromUtf8("Erro de Processamento.\rO programa será encerrado."));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(shown[0].text, "Erro ao iniciar o programa de processamento!");
    EXPECT_EQ(shown[1].kind, MessageKind::Information);
}

TEST_F(RecordedBoxes, ACommandErrorStopsAtItsBoundaryAndIsShown) {
    bool after = false;
    // The throw ends the lambda, so after stays false; runCommand returns false instead of letting
    // the exception out.
    EXPECT_FALSE(korv::runCommand([&] {
        throw korv::Error("'abc' is not a valid floating point value");
        after = true;
    }));
    // An exception that is not a korv::Error is still caught and shown with its what() text.
    EXPECT_FALSE(korv::runCommand([] { throw std::runtime_error("disk trouble"); }));
    EXPECT_FALSE(after);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, MessageKind::Error);
    EXPECT_EQ(shown[0].text, "'abc' is not a valid floating point value");
    EXPECT_EQ(shown[1].text, "disk trouble");

    // A command that returns normally makes runCommand return true.
    EXPECT_TRUE(korv::runCommand([] {}));
    EXPECT_EQ(shown.size(), 2u) << "a command that ends normally shows nothing";
}

// A click on a button whose command fails shows the message once; the window stays up and the
// next click runs the command again, with the signal's argument when the command takes it.
TEST_F(RecordedBoxes, AClickedCommandThatFailsShowsItsMessageAndTheWindowGoesOn) {
    QMainWindow window;
    auto* button = new QToolButton(&window);
    // Checkable, so clicked(bool) carries the new state: the first click checks it (down is true,
    // the command throws) and the second unchecks it (down is false, it returns normally).
    button->setCheckable(true);
    window.setCentralWidget(button);
    window.show();
    int runs = 0;
    korv::connectCommand(button, &QToolButton::clicked, &window, [&runs](bool down) {
        ++runs;
        if (down)
            throw korv::Error("Cannot open file x.lib");
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // The box is already recorded when mouseClick returns, so the failure is shown during the
    // click itself.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Error);
    EXPECT_EQ(shown[0].text, "Cannot open file x.lib");

    QTest::mouseClick(button, Qt::LeftButton);
    // Lets any queued events run before checking that the window is still up.
    QApplication::processEvents();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(shown.size(), 1u) << "the second click ends normally";
    EXPECT_TRUE(window.isVisible());
}

// A member function of the receiver is connected the same way.
TEST_F(RecordedBoxes, AMemberCommandRunsInsideTheBoundary) {
    QToolButton button;
    button.show();
    // count takes no argument, so connectCommand drops the bool that clicked sends.
    struct Counter : QObject {
        int runs = 0;
        void count() { ++runs; }
    } owner;
    korv::connectCommand(&button, &QToolButton::clicked, &owner, &Counter::count);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(owner.runs, 1);
    EXPECT_TRUE(shown.empty());
}

// The real boxes: a timer finds the box that is up and clicks one of its buttons.
struct RealBox {
    // What the timer saw on the box; filled inside the timer and read by the test after the
    // blocking call returns.
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    // Stays false if the timer never reaches a box.
    bool enabled = false;
};

class RealBoxes : public testing::Test {
protected:
    // Clicks `answer` on the next box and tells what the box showed.
    std::shared_ptr<RealBox> clickOnNextBox(QMessageBox::StandardButton answer) {
        // Shared between the timer lambda and the caller, since the lambda runs after this
        // function has returned.
        auto seen = std::make_shared<RealBox>();
        // The zero-delay timer fires inside the box's own event loop, so the modal widget is the
        // box. A failed ASSERT_NE here only leaves the lambda.
        QTimer::singleShot(0, [seen, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen->text = box->text();
            seen->icon = box->icon();
            seen->enabled = box->isEnabled();
            for (QAbstractButton* b : box->buttons())
                seen->buttons.append(box->standardButton(b));
            // Clicking the chosen button closes the box, which lets the blocking call return.
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
        return seen;
    }
};

TEST_F(RealBoxes, ConfirmationShowsOkAndCancelWithLineBreaks) {
    // Armed before confirm, since confirm blocks until the box is answered.
    auto seen = clickOnNextBox(QMessageBox::Cancel);
    EXPECT_FALSE(korv::confirm("O Programa será encerrado.\rDeseja Continuar?"));
    EXPECT_EQ(seen->text, QString::fromUtf8("O Programa será encerrado.\nDeseja Continuar?"));
    EXPECT_EQ(seen->icon, QMessageBox::Question);
    EXPECT_EQ(seen->buttons.size(), 2);
    EXPECT_TRUE(seen->buttons.contains(QMessageBox::Ok));
    EXPECT_TRUE(seen->buttons.contains(QMessageBox::Cancel));

    // Each timer answers one box, so it is armed again before every call that shows one.
    seen = clickOnNextBox(QMessageBox::Ok);
    EXPECT_TRUE(korv::confirm("Deseja Continuar?"));
}

TEST_F(RealBoxes, InformationAndErrorBoxesHaveOnlyOk) {
    auto seen = clickOnNextBox(QMessageBox::Ok);
    korv::showInformation("Erro de Processamento.\rO programa será encerrado.");
    EXPECT_EQ(seen->icon, QMessageBox::Information);
    EXPECT_EQ(seen->buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});

    seen = clickOnNextBox(QMessageBox::Ok);
    korv::runCommand([] { throw korv::Error("Invalid numeric input"); });
    EXPECT_EQ(seen->text, "Invalid numeric input");
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
}

TEST_F(RealBoxes, ABoxOverADisabledMainWindowCanBeAnswered) {
    QMainWindow main;
    main.show();
    main.activateWindow();
    // Disabling the main window checks that the box still takes input while its window is
    // disabled.
    main.setEnabled(false);
    auto seen = clickOnNextBox(QMessageBox::Ok);
    korv::showMessage("Erro ao iniciar o programa de processamento!");
    EXPECT_TRUE(seen->enabled);
    EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
}

} // namespace
