#include "app/Form1.h"

#include "app/controls/AlignLayout.h"
#include "app/controls/FontPixels.h"
#include "app/controls/Panel.h"

#include <QLabel>
#include <QPixmap>

namespace {

constexpr int ColumnWidth = 150;
constexpr int TitleHeight = 18;
constexpr int CollapsedHeight = 20;

void Colour(QWidget* panel, const QColor& background, const QColor& text = Qt::black) {
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    panel->setPalette(colours);
}

} // namespace

void TForm1::CreateToolPanels() {
    pbg = new TPanel(ClientArea);
    pbg->setFrameStyle(QFrame::NoFrame);
    new AlignLayout(pbg);

    Image2 = new QLabel(pbg);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setPixmap(QPixmap(StartDir + "/images/acronym.bmp"));
    SetAlign(Image2, TAlign::alClient);

    TPanel** bodies[] = {&pi1, &pi2, &pi3, &pi4, &pi5, &pi6, &pi7, &pi8};
    TPanel** titles[] = {&pit1, &pit2, &pit3, &pit4, &pit5, &pit6, &pit7, &pit8};
    TPanel** separators[] = {&linha1, &linha2, &linha3, &linha4,
                             &linha5, &linha6, &linha7, &linha8};
    for (int i = 0; i < ToolPanelCount; ++i) {
        auto* body = new TPanel(pbg);
        body->setFrameStyle(QFrame::NoFrame);
        new AlignLayout(body);
        auto* title = new TPanel(body, ToolPanelCaptions[i]);
        title->setCursor(Qt::PointingHandCursor);
        Colour(title, QColor(60, 90, 140), Qt::white);
        SetFontPixels(title, 10);
        SetHeight(title, TitleHeight);
        SetAlign(title, TAlign::alTop);
        auto* separator = new TPanel(body);
        separator->setFrameStyle(QFrame::NoFrame);
        Colour(separator, QColor(120, 120, 120));
        SetHeight(separator, 1);
        SetAlign(separator, TAlign::alTop);
        *bodies[i] = body;
        *titles[i] = title;
        *separators[i] = separator;
        MenuBodies.append(body);
        MenuTitles.append(title);
        MenuSeparators.append(separator);
    }

    // As designed: "Geometria" open, the other titles stacked at the bottom.
    SetAlign(pi1, TAlign::alClient);
    linha1->hide();
    for (int i = 1; i < ToolPanelCount; ++i) {
        SetHeight(MenuBodies[i], CollapsedHeight);
        SetAlign(MenuBodies[i], TAlign::alBottom);
    }

    SetWidth(pbg, ColumnWidth);
    SetAlign(pbg, TAlign::alLeft);
    Splitter1 = new QWidget(ClientArea);
    Splitter1->setCursor(Qt::SplitHCursor);
    SetWidth(Splitter1, 3);
    SetAlign(Splitter1, TAlign::alLeft);
    Splitter1->hide();

    CreatePropertyEditor();
}
