/*
 * Builds the left column of the main window: a picture docked as client, and a stack of tool
 * panels, each a body panel whose top holds a clickable dark-blue title bar and a one-pixel grey
 * separator. Each body, title and separator is stored twice, in its named member and in the
 * MenuBodies, MenuTitles and MenuSeparators lists, so index i means the same panel in all of them.
 * Only the first panel starts open, filling the column; the others shrink to a collapsed strip
 * docked to the bottom. A hidden splitter is docked beside the column, and the property editor is
 * created last.
 */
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

// Sets the Window and WindowText roles of the panel's palette; the text colour defaults to black.
void Colour(QWidget* panel, const QColor& background, const QColor& text = Qt::black) {
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    panel->setPalette(colours);
}

} // namespace

void TForm1::CreateToolPanels() {
    panelColumn = new TPanel(ClientArea);
    panelColumn->setFrameStyle(QFrame::NoFrame);
    new AlignLayout(panelColumn);

    acronymPicture = new QLabel(panelColumn);
    acronymPicture->setAlignment(Qt::AlignCenter);
    acronymPicture->setPixmap(QPixmap(StartDir + "/images/acronym.bmp"));
    SetAlign(acronymPicture, TAlign::alClient);

    // Index i joins the i-th caption of ToolPanelCaptions to these members, so the three arrays
    // must keep the captions' order.
    TPanel** bodies[] = {&geometryPanel,    &materialsPanel,  &sectionsPanel,
                         &supportsPanel,    &nodalLoadsPanel, &distributedLoadsPanel,
                         &temperaturePanel, &hingesPanel};
    TPanel** titles[] = {&geometryTitle,    &materialsTitle,  &sectionsTitle,
                         &supportsTitle,    &nodalLoadsTitle, &distributedLoadsTitle,
                         &temperatureTitle, &hingesTitle};
    TPanel** separators[] = {
        &geometrySeparator,   &materialsSeparator,        &sectionsSeparator,    &supportsSeparator,
        &nodalLoadsSeparator, &distributedLoadsSeparator, &temperatureSeparator, &hingesSeparator};
    for (int i = 0; i < ToolPanelCount; ++i) {
        auto* body = new TPanel(panelColumn);
        body->setFrameStyle(QFrame::NoFrame);
        new AlignLayout(body);
        auto* title = new TPanel(body, ToolPanelCaptions[i]);
        title->setCursor(Qt::PointingHandCursor);
        Colour(title, QColor(60, 90, 140), Qt::white);
        SetFontPixels(title, 10);
        // The height is set before the alignment: the title has no layout entry yet, so keepExtent
        // does nothing, and dock then takes the extent from the resized height, 18.
        SetHeight(title, TitleHeight);
        SetAlign(title, TAlign::alTop);
        auto* separator = new TPanel(body);
        separator->setFrameStyle(QFrame::NoFrame);
        Colour(separator, QColor(120, 120, 120));
        // Docked at the top after the title, so it sits just under it with an extent of 1 pixel.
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
    SetAlign(geometryPanel, TAlign::alClient);
    // A hidden item counts as empty to the layout and takes no space, so the open panel shows no
    // line under its title.
    geometrySeparator->hide();
    // Each collapsed body is 20 pixels, the 18-pixel title plus its 1-pixel separator and 1 spare
    // pixel. Bottom items are placed from the last docked upward, so hingesPanel lands lowest and
    // the titles read top to bottom in caption order.
    for (int i = 1; i < ToolPanelCount; ++i) {
        SetHeight(MenuBodies[i], CollapsedHeight);
        SetAlign(MenuBodies[i], TAlign::alBottom);
    }

    // Docked left before the splitter; left items are placed in docking order, so the splitter
    // would sit just right of the column.
    SetWidth(panelColumn, ColumnWidth);
    SetAlign(panelColumn, TAlign::alLeft);
    columnSplitter = new QWidget(ClientArea);
    columnSplitter->setCursor(Qt::SplitHCursor);
    SetWidth(columnSplitter, 3);
    SetAlign(columnSplitter, TAlign::alLeft);
    columnSplitter->hide();

    CreatePropertyEditor();
}
