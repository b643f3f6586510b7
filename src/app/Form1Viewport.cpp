#include "app/Form1.h"

#include "app/controls/AlignLayout.h"
#include "app/controls/FontPixels.h"
#include "app/controls/Panel.h"
#include "app/controls/ReadableWhenDisabled.h"
#include "app/controls/StatusBar.h"
#include "scene/Viewer.h"

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

void TForm1::CreateViewport() {
    Image1 = new QLabel(ClientArea);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap(StartDir + "/images/logo.bmp"));
    SetAlign(Image1, TAlign::alClient);

    PDraw = new TPanel(ClientArea);
    PDraw->setFrameStyle(QFrame::NoFrame);
    new AlignLayout(PDraw);
    StatusBar = new TStatusBar(PDraw, 250);
    SetAlign(StatusBar, TAlign::alBottom);
    PView = new TPanel(PDraw);
    PView->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    new AlignLayout(PView);
    SetAlign(PView, TAlign::alClient);
    SetAlign(PDraw, TAlign::alClient);

    GLSceneViewer = new korv::scene::Viewer(PView);
    GLSceneViewer->setCursor(Qt::BlankCursor);
    SetAlign(GLSceneViewer, TAlign::alClient);

    MSG = new QTextEdit(ClientArea);
    MSG->setReadOnly(true);
    MSG->setFixedSize(249, 73);
    MSG->setAlignment(Qt::AlignCenter);
    MSG->setFrameStyle(QFrame::Panel | QFrame::Raised);
    MSG->setLineWidth(2);
    MSG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette face = MSG->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    MSG->setPalette(face);
    KeepColoursWhenDisabled(MSG);
    MSG->hide();
}

void TForm1::CreateLegend() {
    // Sky blue, as the legend of a result display stands out from the panels it replaces.
    Legenda = new TPanel(ClientArea);
    Legenda->setFrameStyle(QFrame::NoFrame);
    QPalette sky = Legenda->palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    Legenda->setPalette(sky);
    KeepColoursWhenDisabled(Legenda);
    Legenda->resize(151, 553);

    VarName = new QLabel("Legenda", Legenda);
    VarName->setGeometry(0, 16, 151, 20);
    VarName->setAlignment(Qt::AlignCenter);
    SetFontPixels(VarName, 13);

    // Blue at the top (largest value) to red at the bottom (smallest).
    const QColor swatches[9] = {{0, 0, 255},   {0, 127, 255}, {0, 255, 255},
                                {0, 255, 127}, {0, 255, 0},   {127, 255, 0},
                                {255, 255, 0}, {255, 127, 0}, {255, 0, 0}};
    for (int j = 0; j < 9; ++j) {
        L[j] = new QFrame(Legenda);
        L[j]->setGeometry(12, 50 + 24 * j, 24, 24);
        QPalette fill = L[j]->palette();
        fill.setColor(QPalette::Window, swatches[j]);
        L[j]->setPalette(fill);
        L[j]->setAutoFillBackground(true);
        LV[j] = new QLabel(Legenda);
        LV[j]->setGeometry(40, 56 + 24 * j, 108, 14);
        SetFontPixels(LV[j], 12);
    }
    Legenda->hide();
}
