/*
 * Builds the widgets of the main window's client area: a logo picture, and a viewport panel with a
 * status bar at its bottom and a sunken panel filling the rest that holds the scene viewer. A
 * fixed-size read-only progress box and the legend are also created on ClientArea, both hidden.
 * CreateLegend gives the legend a caption and nine coloured swatches, each with its own label
 * LV[j] beside it for a value.
 */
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
    logoPicture = new QLabel(ClientArea);
    logoPicture->setAlignment(Qt::AlignCenter);
    logoPicture->setPixmap(QPixmap(StartDir + "/images/logo.bmp"));
    SetAlign(logoPicture, TAlign::alClient);

    viewportPanel = new TPanel(ClientArea);
    viewportPanel->setFrameStyle(QFrame::NoFrame);
    new AlignLayout(viewportPanel);
    // Although it is docked before the viewer panel, client items are always placed last, so the
    // status bar keeps its height at the bottom either way.
    StatusBar = new TStatusBar(viewportPanel, 250);
    SetAlign(StatusBar, TAlign::alBottom);
    viewerPanel = new TPanel(viewportPanel);
    viewerPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    new AlignLayout(viewerPanel);
    SetAlign(viewerPanel, TAlign::alClient);
    SetAlign(viewportPanel, TAlign::alClient);

    GLSceneViewer = new korv::scene::Viewer(viewerPanel);
    GLSceneViewer->setCursor(Qt::BlankCursor);
    SetAlign(GLSceneViewer, TAlign::alClient);

    // It gets no alignment, so the client area's layout never moves or resizes it.
    progressText = new QTextEdit(ClientArea);
    progressText->setReadOnly(true);
    progressText->setFixedSize(249, 73);
    progressText->setAlignment(Qt::AlignCenter);
    progressText->setFrameStyle(QFrame::Panel | QFrame::Raised);
    progressText->setLineWidth(2);
    progressText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    progressText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette face = progressText->palette();
    // Base is the background of a text edit; giving it the button colour makes the read-only box
    // look like a raised panel rather than an input field.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    progressText->setPalette(face);
    KeepColoursWhenDisabled(progressText);
    progressText->hide();
}

void TForm1::CreateLegend() {
    // Sky blue, as the legend of a result display stands out from the panels it replaces.
    legend = new TPanel(ClientArea);
    legend->setFrameStyle(QFrame::NoFrame);
    QPalette sky = legend->palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    legend->setPalette(sky);
    KeepColoursWhenDisabled(legend);
    legend->resize(151, 553);

    legendCaption = new QLabel("Legenda", legend);
    legendCaption->setGeometry(0, 16, 151, 20);
    legendCaption->setAlignment(Qt::AlignCenter);
    SetFontPixels(legendCaption, 13);

    // Blue at the top (largest value) to red at the bottom (smallest).
    const QColor swatches[9] = {{0, 0, 255},   {0, 127, 255}, {0, 255, 255},
                                {0, 255, 127}, {0, 255, 0},   {127, 255, 0},
                                {255, 255, 0}, {255, 127, 0}, {255, 0, 0}};
    for (int j = 0; j < 9; ++j) {
        L[j] = new QFrame(legend);
        // Swatches are 24 pixels high and stacked with no gap: swatch j spans y = 50 + 24j, so the
        // ninth (j = 8) covers 242 to 266.
        L[j]->setGeometry(12, 50 + 24 * j, 24, 24);
        QPalette fill = L[j]->palette();
        fill.setColor(QPalette::Window, swatches[j]);
        L[j]->setPalette(fill);
        // Without auto-fill a QFrame does not paint its Window colour, and the swatch would show
        // the legend's blue.
        L[j]->setAutoFillBackground(true);
        LV[j] = new QLabel(legend);
        // The label starts 6 pixels lower than its swatch and is 14 high, so its middle (63 for j
        // = 0) lines up with the swatch's middle (62). At x = 40 it starts just right of the
        // swatch, which ends at 36.
        LV[j]->setGeometry(40, 56 + 24 * j, 108, 14);
        SetFontPixels(LV[j], 12);
    }
    legend->hide();
}
