// A frame that comes from a DXF drawing, is run, and leaves the program as pictures: a bitmap file
// and the clipboard.
#include "JourneyFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Two LINE entities as drawing programs write them: a column and a cantilevered beam.
const char* const Drawing = "  0\nSECTION\n  2\nENTITIES\n"
                            "  0\nLINE\n  8\n0\n100\nAcDbEntity\n100\nAcDbLine\n"
                            " 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.0\n 21\n4.0\n 31\n0.0\n"
                            "  0\nLINE\n  8\n0\n100\nAcDbEntity\n100\nAcDbLine\n"
                            " 10\n0.0\n 20\n4.0\n 30\n0.0\n 11\n6.0\n 21\n4.0\n 31\n0.0\n"
                            "  0\nENDSEC\n  0\nEOF\n";

class DrawingExchangeJourney : public JourneyFixture {};

TEST_F(DrawingExchangeJourney, ImportedRunAndExportedAsPictures) {
    waitForTheProgram();
    const QString drawing = projectFile("quadro.dxf");
    {
        QFile file(drawing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Drawing);
    }
    fileAnswer = drawing;
    click(form->importDxfButton); // DXF import
    EXPECT_FALSE(form->importDxfButton->isEnabled()) << "one import per project";
    const QImage imported = screen();
    for (const QPointF on : {QPointF(0, 2), QPointF(3, 4)})
        EXPECT_TRUE(drawnNear(imported, pixelOf(float(on.x()), float(on.y()))));

    openPanel(form->materialsTitle);
    createRecord("Concreto", {"25000000", "25", "0.00001"});
    applyRecord(PropertyAction::ApplyToAll, "Concreto");
    openPanel(form->sectionsTitle);
    createRecord("Viga", {"0.12", "0.0016", "0.4", "0.2"});
    applyRecord(PropertyAction::ApplyToAll, "Viga");
    openPanel(form->supportsTitle);
    for (QRadioButton* fixed : {form->DXFix, form->DYFix, form->RZFix})
        check(fixed);
    pickRectangle({-0.5, 0.5}, {0.5, -0.5});
    click(form->applySupportsButton);
    openPanel(form->nodalLoadsTitle);
    createRecord("Ponta", {"0", "-5", "0"});
    pickRectangle({5.5, 4.5}, {6.5, 3.5});
    applyRecord(PropertyAction::ApplyToSelection, "Ponta");
    nameLoadCases({"Ponta"});

    fileAnswer = projectFile("quadro.lib");
    process();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    click(form->bendingMomentButton); // "Momento Fletor"
    EXPECT_FALSE(form->importDxfButton->isEnabled());

    // The picture leaves as the viewport shows it, in a file and on the clipboard.
    fileAnswer = projectFile("momentos");
    chooseMenu({form->optionsMenu, form->exportScreenMenu}, form->bitmapFileItem);
    const QImage shown = screen();
    EXPECT_TRUE(colouredNear(shown, pixelOf(3, 4)));
    QImage exported(projectFile("momentos.bmp"), "BMP");
    ASSERT_FALSE(exported.isNull());
    EXPECT_EQ(exported.convertToFormat(QImage::Format_RGB32), shown);
    chooseMenu({form->optionsMenu, form->exportScreenMenu}, form->clipboardItem);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);

    click(form->editStructureButton); // "Editar Estrutura"
    EXPECT_FALSE(form->importDxfButton->isEnabled()) << "the import stays locked until \"Novo\"";
    click(form->newButton); // "Novo"
    EXPECT_TRUE(form->importDxfButton->isEnabled());
}

} // namespace
