#pragma once

#include "app/Form1.h"
#include "app/Forms.h"
#include "model/ModelLists.h"
#include "platform/MessageBoxes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QTest>
#include <cstdlib>

// The program's windows created as at start-up, in the run folder (which holds the pictures),
// with the message boxes answered by the test.
class AppFixture : public testing::Test {
protected:
    struct Box {
        korv::MessageKind kind;
        QString text;
    };

    void SetUp() override {
        const char* runDir = std::getenv("KORV_RUN_DIR");
        ASSERT_NE(runDir, nullptr);
        ASSERT_TRUE(QDir::setCurrent(QString::fromLocal8Bit(runDir)));
        CreateModelLists();
        previousHandler =
            korv::setMessageBoxHandler([this](korv::MessageKind kind, const QString& text) {
                boxes.append({kind, text});
                return answer;
            });
        CreateForms();
    }

    void TearDown() override {
        DestroyForms();
        korv::setMessageBoxHandler(previousHandler);
    }

    // Shows the main window and lets the splash time run out at once.
    void ShowMainWindow() {
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        Form1->endSplash();
        ASSERT_TRUE(Form1->isEnabled());
    }

    // The texts of the boxes of one kind shown so far, in order.
    QStringList boxTexts(korv::MessageKind kind) const {
        QStringList texts;
        for (const Box& box : boxes)
            if (box.kind == kind)
                texts.append(box.text);
        return texts;
    }

    QList<Box> boxes;
    bool answer = true; // OK
    korv::MessageBoxHandler previousHandler;
};
