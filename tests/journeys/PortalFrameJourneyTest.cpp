// A portal frame from the first click to its results and back: drawn with the mouse on the grid,
// given its properties, supports, loads, cases and combinations, run linear and non-linear with
// the real solver, looked at in every display and in the report, saved, closed and opened again.
#include "JourneyFixture.h"

#include "app/SplashWindow.h"
#include "app/controls/StatusBar.h"
#include "results/ReportViewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

class PortalFrameJourney : public JourneyFixture {
protected:
    QString readout() const { return form->StatusBar->Panel(0); }
    // Colour-diagram pixels (saturated, not the grey of the bars) along the beam.
    int colouredPixelsAlongTheBeam(const QImage& image) const {
        int coloured = 0;
        for (int i = 1; i < 10; ++i)
            coloured += colouredNear(image, pixelOf(float(i), 10));
        return coloured;
    }
};

TEST_F(PortalFrameJourney, DrawnRunLookedAtSavedAndOpenedAgain) {
    // The splash lies over the disabled window, then goes by itself.
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_FALSE(form->isEnabled());
    waitForTheProgram();
    EXPECT_FALSE(Form4->isVisible());

    // A spacing too fine to draw in X: the points along Y are still drawn, and the pointer is
    // not pulled onto points nobody sees.
    click(form->gridButton);     // "Grid"
    click(form->gridSnapButton); // " Snp Grd"
    click(form->lineButton);     // "Linha"
    typeInto(form->GridXX, "0.01");
    moveTo(pixelOf(7.7f, 12.3f));
    moveTo(pixelOf(7.9f, 12.6f));
    const QImage fineGrid = screen();
    EXPECT_TRUE(drawnNear(fineGrid, pixelOf(0, -15), 1)) << "the grid points along Y";
    EXPECT_TRUE(drawnNear(fineGrid, pixelOf(0, 25), 1));
    EXPECT_FALSE(readout().endsWith("Y = 15.00000000")) << readout().toStdString();
    EXPECT_FALSE(readout().endsWith("Y = 10.00000000")) << readout().toStdString();
    typeInto(form->GridXX, "5");

    // The frame: two columns and a beam, one polyline from foot to foot on the grid.
    click(form->polylineButton); // "PLinha"
    for (const QPointF corner : {QPointF(0, 0), QPointF(0, 10), QPointF(10, 10), QPointF(10, 0)})
        clickModel(float(corner.x()) + 0.4f, float(corner.y()) - 0.3f); // snapped
    QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    click(form->pickButton); // "Mouse"
    const QImage frame = screen();
    for (const QPointF middle : {QPointF(0, 5), QPointF(5, 10), QPointF(10, 5)})
        EXPECT_TRUE(drawnNear(frame, pixelOf(float(middle.x()), float(middle.y()))));
    EXPECT_FALSE(drawnNear(frame, pixelOf(3.5f, 6.5f)));

    // A material and a section for every bar.
    giveEveryBarSteel();
    giveEveryBarSection();

    // Both feet fixed. Text copied from elsewhere cannot be pasted into a settlement.
    openPanel(form->supportsTitle);
    for (QRadioButton* fixed : {form->DXFix, form->DYFix, form->RZFix})
        check(fixed);
    QGuiApplication::clipboard()->setText("2 cm");
    clickWidget(form->DXValue);
    QTest::keyClick(form->DXValue, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->DXValue->text(), "0");
    for (const float foot : {0.0f, 10.0f}) {
        pickRectangle({foot - 1, 1}, {foot + 1, -1});
        click(form->applySupportsButton); // "Aplicar"
    }

    // A distributed load of case 1 on the beam, a nodal load of case 2 at the left corner.
    openPanel(form->distributedLoadsTitle);
    createRecord("Telhado", {"0", "-2"});
    pickRectangle({4, 11}, {6, 9});
    applyRecord(PropertyAction::ApplyToSelection, "Telhado");
    openPanel(form->nodalLoadsTitle);
    createRecord("Vento", {"3", "0", "0"}, 2);
    pickRectangle({-1, 11}, {1, 9});
    applyRecord(PropertyAction::ApplyToSelection, "Vento");

    // Two basic load cases, and two combinations: all ones, and 1.5 times the roof alone. The
    // factors that go are deleted with the Delete key.
    nameLoadCases({"Telhado", "Vento"});
    chooseMenu({form->optionsMenu}, form->combinationTableItem);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form5));
    QTest::keyClick(Form5->combinationCount, Qt::Key_Up);
    TStringGrid* factors = Form5->factorGrid;
    for (const int col : {0, 2}) {
        clickCell(factors, col, 2);
        pressDelete(Form5->factorEditor);
        EXPECT_EQ(factors->Cells(col, 2), "0") << "column " << col;
    }
    clickCell(factors, 1, 2);
    QTest::keyClicks(Form5->factorEditor, "1.5");
    EXPECT_EQ(factors->Cells(1, 2), "1.5");
    click(Form5->confirmButton);

    // The linear run, saved first under the name chosen. The progress is read while it runs.
    fileAnswer = projectFile("portico.lib");
    process();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_TRUE(progress.seen);
    EXPECT_FALSE(progress.windowEnabled);
    EXPECT_GE(progress.contrast, 4.5) << "the progress text is greyed out";
    EXPECT_EQ(projectFiles("portico").size(), 9u);

    // The result view draws at once, with a legend that can be read.
    EXPECT_EQ(legendTitle(), "Deslocamento X");
    EXPECT_EQ(form->scaleBox->Caption(), " Fator de Escala: 1");
    const QStringList firstLegend = legendValues();
    EXPECT_FALSE(firstLegend.contains("")) << firstLegend.join('|').toStdString();
    EXPECT_NE(firstLegend.first(), firstLegend.last());
    EXPECT_GE(legendContrast(), 4.5) << "the legend is greyed out";
    EXPECT_GT(colouredPixelsAlongTheBeam(screen()), 0);

    // Every display kind, then the second combination.
    const struct {
        TToolButton* button;
        const char* title;
    } kinds[] = {{form->displacementYButton, "Deslocamento Y"},
                 {form->rotationButton, "Rotação Z"},
                 {form->normalForceButton, "Força Normal"},
                 {form->shearForceButton, "Força Cortante"},
                 {form->bendingMomentButton, "Momento Fletor"},
                 {form->displacementXButton, "Deslocamento X"}};
    QImage previous = screen();
    for (const auto& kind : kinds) {
        click(kind.button);
        EXPECT_EQ(legendTitle(), kind.title);
        EXPECT_TRUE(kind.button->isChecked()) << kind.title;
        const QImage shown = screen();
        EXPECT_NE(shown, previous) << kind.title;
        EXPECT_GT(colouredPixelsAlongTheBeam(shown), 0) << kind.title;
        previous = shown;
    }
    click(form->bendingMomentButton); // "Momento Fletor"
    const QStringList momentsOfAll = legendValues();
    QTest::keyClick(form->combinationSelector, Qt::Key_Up);
    EXPECT_EQ(form->combinationSelector->value(), 2);
    EXPECT_EQ(legendTitle(), "Momento Fletor");
    EXPECT_NE(legendValues(), momentsOfAll);
    EXPECT_NE(screen(), previous);

    // The report, from its first line down to its last.
    click(form->reportButton); // "Relatório de Processamento"
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form12));
    QScrollBar* reportBar = Form12->RichEdit1->verticalScrollBar();
    EXPECT_EQ(reportBar->value(), 0);
    ASSERT_GT(reportBar->maximum(), 0);
    QTest::keyClick(Form12->RichEdit1, Qt::Key_PageDown);
    Form12->grab();
    EXPECT_GT(reportBar->value(), 0) << "PageDown";
    QTest::keyClick(Form12->RichEdit1, Qt::Key_End, Qt::ControlModifier);
    Form12->grab();
    EXPECT_EQ(reportBar->value(), reportBar->maximum()) << "Ctrl+End";
    // The data part first, with the picture's caption, then what the runs left.
    const QString reportText = Form12->RichEdit1->toPlainText();
    const qsizetype caption =
        reportText.indexOf("Geometria e Condições de Contorno da Estrutura Analisada");
    EXPECT_LT(reportText.indexOf("Relatório de Processamento"),
              reportText.indexOf("Coordenadas e Restrições Nodais"));
    EXPECT_LT(reportText.indexOf("Combinações de Carregamentos Básicos :"), caption);
    EXPECT_GT(reportText.lastIndexOf("Combinação   2"), caption);
    QTest::keyClick(Form12, Qt::Key_Escape);
    EXPECT_FALSE(Form12->isVisible());
    EXPECT_TRUE(form->isEnabled());

    // Back to editing, and a second, non-linear run: the result view starts afresh with the
    // X displacement of the combination still chosen.
    click(form->editStructureButton); // "Editar Estrutura"
    EXPECT_FALSE(form->legend->isVisible());
    EXPECT_TRUE(form->processButton->isEnabled());
    process(true);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(legendTitle(), "Deslocamento X");
    EXPECT_TRUE(form->displacementXButton->isChecked());
    EXPECT_EQ(form->combinationSelector->value(), 2);
    EXPECT_GE(legendContrast(), 4.5);
    EXPECT_GT(colouredPixelsAlongTheBeam(screen()), 0);
    click(form->editStructureButton);

    // Saved under a new name, closed with "Novo", opened again: the same picture, and saved
    // again the same nine files.
    click(form->zoomAllButton); // "Zoom_All"
    const QPoint aside(5, 5);
    moveTo(aside);
    const QImage edited = screen();
    fileAnswer = projectFile("copia.lib");
    chooseMenu({form->fileMenu}, form->saveAsItem);
    const std::map<QString, QByteArray> saved = projectFiles("copia");
    EXPECT_EQ(saved.size(), 9u);
    EXPECT_EQ(saved, projectFiles("portico")) << "the same project under either name";

    click(form->newButton); // "Novo", confirmed
    EXPECT_EQ(boxes.size(), 1);
    moveTo(aside);
    EXPECT_FALSE(drawnNear(screen(), pixelOf(3.5f, 10)));

    click(form->openButton); // "Abrir"
    moveTo(aside);
    EXPECT_EQ(screen(), edited);
    click(form->saveButton); // "Salvar"
    EXPECT_EQ(projectFiles("copia"), saved);
    EXPECT_EQ(programEnds, 0);
}

} // namespace
