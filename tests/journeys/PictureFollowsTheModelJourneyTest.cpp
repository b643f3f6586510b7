// The picture follows the model: once a command has been handled the window shows what it
// changed, with no pointer move, key or other event after it to bring the picture up to date.
#include "JourneyFixture.h"

#include "editing/LineEntryDialog.h"

#include <QRadioButton>

#include <functional>
#include <vector>

namespace {

class PictureFollowsTheModel : public JourneyFixture {
protected:
    // The pixels around a point of the model as the window shows them.
    QImage shownAround(QPointF at) const {
        const QPoint pixel = pixelOf(float(at.x()), float(at.y()));
        return shownByTheWindow().copy(QRect(pixel - QPoint(30, 30), QSize(61, 61)));
    }
};

TEST_F(PictureFollowsTheModel, ASupportShowsAsSoonAsItIsApplied) {
    waitForTheProgram();
    drawBar({-20, 0}, {10, 0});
    pickRectangle({8, 2}, {12, -2}); // the end node
    openPanel(form->supportsTitle);  // "Vinculação"
    check(form->DYFix);              // "Deslocamento Y" "Restrito"
    moveTo({5, 5});
    const QImage before = shownAround({10, 0});

    click(form->applySupportsButton); // "Aplicar"
    const QImage after = shownAround({10, 0});
    EXPECT_NE(after, before) << "no support symbol under the node";
    EXPECT_EQ(stalePixels(), 0);
}

// A road through the commands that change the picture, each looked at as soon as it is handled:
// a beam drawn and a column typed in, the column fixed and loaded, the beam hinged and deleted,
// the model viewed in several ways, run, and the project left and opened again. Each step first
// gets to its command, which then changes what the window shows.
TEST_F(PictureFollowsTheModel, EveryCommandShowsWhatItChanged) {
    waitForTheProgram();
    const auto nothing = [] {};
    struct Step {
        const char* command;
        std::function<void()> prepare;
        std::function<void()> run;
    };
    const std::vector<Step> road = {
        {"a line by two clicks", [this] { click(form->lineButton); },
         [this] {
             clickModel(-20, 0);
             clickModel(0, 0);
         }},
        {"\"Confirma\" of a bar typed in",
         [this] {
             click(form->keyboardButton); // "Teclado"
             ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3));
             typeInto(Form3->startXField, "0");
             typeInto(Form3->startYField, "0");
             typeInto(Form3->endXField, "0");
             typeInto(Form3->endYField, "15");
         },
         [] { click(Form3->confirmButton); }},
        {"a rectangle pick",
         [this] {
             click(Form3->cancelButton); // "Cancela"
             click(form->pickButton);    // "Mouse"
         },
         [this] {
             pickRectangle({-1, 1}, {1, -1});
         }},
        {"supports \"Aplicar\"",
         [this] {
             openPanel(form->supportsTitle); // "Vinculação"
             for (QRadioButton* fixed : {form->DXFix, form->DYFix, form->RZFix})
                 check(fixed);
         },
         [this] { click(form->applySupportsButton); }},
        {"Esc", nothing, [this] { QTest::keyClick(form->windowHandle(), Qt::Key_Escape); }},
        {"hinges \"Aplicar\"",
         [this] {
             openPanel(form->hingesTitle); // "Rótulas"
             click(form->bothEndsHingeButton);
             pickRectangle({-11, 1}, {-9, -1});
         },
         [this] { click(form->applyHingesButton); }},
        {"a nodal load applied",
         [this] {
             openPanel(form->nodalLoadsTitle);
             createRecord("Vento", {"5", "0", "0"});
             pickRectangle({-1, 16}, {1, 14});
         },
         [this] { applyRecord(PropertyAction::ApplyToSelection, "Vento"); }},
        {"\"Número dos Nós\" off", nothing,
         [this] { chooseMenu({form->viewMenu}, form->showNodeNumbersItem); }},
        {"\"Fundo Preto\"", nothing,
         [this] {
             chooseMenu({form->optionsMenu, form->backgroundMenu}, form->blackBackgroundItem);
         }},
        {"\"Eixos\" off", [this] { openPanel(form->geometryTitle); },
         [this] { click(form->axesButton); }},
        {"Ctrl+PgUp", nothing,
         [this] { QTest::keyClick(form->windowHandle(), Qt::Key_PageUp, Qt::ControlModifier); }},
        {"Ctrl+PgDn", nothing,
         [this] { QTest::keyClick(form->windowHandle(), Qt::Key_PageDown, Qt::ControlModifier); }},
        {"Ctrl+Home", nothing,
         [this] { QTest::keyClick(form->windowHandle(), Qt::Key_Home, Qt::ControlModifier); }},
        {"\"Excluir\"",
         [this] {
             pickRectangle({-11, 1}, {-9, -1});
         },
         [this] { click(form->deleteButton); }},
        {"\"Processar\"",
         [this] {
             giveEveryBarSteel();
             giveEveryBarSection();
             nameLoadCases({"Vento"});
             fileAnswer = projectFile("pilar.lib");
         },
         [this] {
             process();
             ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
         }},
        {"\"Força Normal\"", nothing, [this] { click(form->normalForceButton); }},
        {"\"Editar Estrutura\"", nothing, [this] { click(form->editStructureButton); }},
        {"\"Novo\"", nothing, [this] { click(form->newButton); }},
        {"\"Abrir\"", nothing, [this] { click(form->openButton); }},
    };
    for (const Step& step : road) {
        step.prepare();
        const QImage before = shownByTheWindow();
        step.run();
        EXPECT_NE(shownByTheWindow(), before) << step.command << " showed no change";
        EXPECT_EQ(stalePixels(), 0) << "after " << step.command;
    }
}

} // namespace
