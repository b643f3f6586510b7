// A truss typed in by coordinates with intersection splitting on, in a window the user first
// shrinks and enlarges; a bar typed by mistake is deleted; the truss is run and reopened.
#include "JourneyFixture.h"

#include "editing/LineEntryDialog.h"
#include "results/ReportViewer.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class TrussJourney : public JourneyFixture {
protected:
    // One bar typed into the line entry dialog and confirmed.
    void typeBar(QPointF from, QPointF to) {
        const struct {
            TLabeledEdit* field;
            double value;
        } fields[] = {{Form3->startXField, from.x()},
                      {Form3->startYField, from.y()},
                      {Form3->endXField, to.x()},
                      {Form3->endYField, to.y()}};
        for (const auto& [field, value] : fields)
            typeInto(field, QString::number(value));
        click(Form3->confirmButton); // "Confirma"
    }
    // The "Geometria" buttons that scroll, each shown exactly while its top lies in the panel.
    QStringList misplacedColumnButtons() const {
        QStringList wrong;
        for (TToolButton* button :
             {form->pickButton, form->keyboardButton, form->axesButton, form->cursorButton,
              form->gridButton, form->gridSnapButton, form->nodeSnapButton, form->lineSnapButton,
              form->pointButton, form->intersectionButton, form->lineButton, form->polylineButton,
              form->deleteButton, form->zoomAllButton, form->zoomInButton, form->zoomOutButton}) {
            const bool inPanel = 26 <= button->y() && button->y() <= form->geometryPanel->height();
            if (button->isVisible() != inPanel)
                wrong.append(button->text());
        }
        return wrong;
    }
};

TEST_F(TrussJourney, TypedWithSplittingRunAndReopened) {
    waitForTheProgram();

    // A short window scrolls the tool column; once the window is tall again every tool is back.
    form->showNormal();
    form->resize(900, 420);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->downArrowButton->isVisible(); }));
    click(form->downArrowButton); // the column down
    click(form->upArrowButton);   // and up again
    form->resize(1100, 1000);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->geometryPanel->height() > 700; }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return misplacedColumnButtons().isEmpty(); }))
        << misplacedColumnButtons().join('|').toStdString();
    for (TToolButton* tool : {form->lineButton, form->polylineButton, form->deleteButton,
                              form->zoomAllButton, form->zoomInButton, form->zoomOutButton})
        EXPECT_TRUE(tool->isVisible()) << tool->text().toStdString();
    EXPECT_FALSE(form->downArrowButton->isVisible());

    // The truss: the chord, the two rafters and the king post, which splits the chord; then a
    // bar typed by mistake.
    if (!form->intersectionButton->isChecked())
        click(form->intersectionButton); // "Intersec"
    click(form->lineButton);             // "Linha"
    click(form->keyboardButton);         // "Teclado"
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3));
    EXPECT_FALSE(form->isEnabled());
    typeBar({10, 10}, {22, 10});
    typeBar({10, 10}, {16, 14});
    typeBar({16, 14}, {22, 10});
    typeBar({16, 14}, {16, 10});
    typeBar({22, 10}, {26, 12});
    click(Form3->cancelButton); // "Cancela"
    EXPECT_FALSE(Form3->isVisible());
    ASSERT_TRUE(form->isEnabled());
    click(form->pickButton); // "Mouse"
    QImage drawn = screen();
    ASSERT_TRUE(drawn.rect().contains(pixelOf(0, 0))) << "the origin in view";
    EXPECT_TRUE(drawnNear(drawn, pixelOf(25, 11.5f)));

    pickRectangle({23.5, 12.5}, {25, 10.5});
    click(form->deleteButton); // "Excluir"
    click(form->axesButton);   // "Eixos" off: nothing is left at the origin
    moveTo({5, 5});
    drawn = screen();
    EXPECT_FALSE(drawnNear(drawn, pixelOf(25, 11.5f)));
    EXPECT_FALSE(drawnNear(drawn, pixelOf(26, 12)));
    EXPECT_FALSE(drawnNear(drawn, pixelOf(0, 0), 1)) << "a dot at the model origin";
    click(form->axesButton);
    for (const QPointF on : {QPointF(13, 10), QPointF(19, 10), QPointF(16, 12), QPointF(13, 12)})
        EXPECT_TRUE(drawnNear(drawn, pixelOf(float(on.x()), float(on.y()))));

    // Bars hinged at both ends, pinned at the left, on a roller at the right, a load at the top.
    openPanel(form->materialsTitle);
    createRecord("Madeira", {"12000000", "6", "0.000005"});
    applyRecord(PropertyAction::ApplyToAll, "Madeira");
    openPanel(form->sectionsTitle);
    createRecord("Caibro", {"0.12", "0.0016", "0.4", "0.2"});
    applyRecord(PropertyAction::ApplyToAll, "Caibro");
    openPanel(form->hingesTitle);
    click(form->bothEndsHingeButton); // both ends
    pickRectangle({9, 15}, {23, 9});
    click(form->applyHingesButton); // "Aplicar"
    openPanel(form->supportsTitle);
    check(form->DXFix);
    check(form->DYFix);
    pickRectangle({9, 11}, {11, 9});
    click(form->applySupportsButton);
    check(form->DXFree);
    pickRectangle({21, 11}, {23, 9});
    click(form->applySupportsButton);
    openPanel(form->nodalLoadsTitle);
    createRecord("Cumeeira", {"0", "-8", "0"});
    pickRectangle({15, 15}, {17, 13});
    applyRecord(PropertyAction::ApplyToSelection, "Cumeeira");
    nameLoadCases({"Cumeeira"});

    fileAnswer = projectFile("treliça.lib");
    process();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    click(form->normalForceButton); // "Força Normal"
    EXPECT_EQ(legendTitle(), "Força Normal");
    EXPECT_GE(legendContrast(), 4.5);
    const QImage forces = screen();
    for (const QPointF on : {QPointF(13, 10), QPointF(13, 12), QPointF(16, 12)})
        EXPECT_TRUE(colouredNear(forces, pixelOf(float(on.x()), float(on.y()))));

    click(form->reportButton); // the report
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form12));
    EXPECT_TRUE(Form12->RichEdit1->toPlainText().contains("Cumeeira"));
    QTest::keyClick(Form12, Qt::Key_Escape);
    click(form->editStructureButton); // "Editar Estrutura"

    moveTo({5, 5});
    const QImage edited = screen();
    const std::map<QString, QByteArray> saved = projectFiles("treliça");
    ASSERT_EQ(saved.size(), 9u);
    click(form->newButton); // "Novo"
    fileAnswer = projectFile("treliça.lib");
    click(form->openButton); // "Abrir"
    moveTo({5, 5});
    EXPECT_EQ(screen(), edited);
    click(form->saveButton); // "Salvar"
    EXPECT_EQ(projectFiles("treliça"), saved);
}

} // namespace
