// The column of tool panels: one panel open at a time, the others down to their title bars; the
// "Menus" menu hides and shows whole panels; the "Geometria" buttons scroll when the panel is too
// short for them.
#include "app/Form1.h"

#include "app/controls/AlignLayout.h"
#include "app/controls/Panel.h"
#include "platform/Command.h"
#include "viewport/Connections.h"
#include "viewport/EventHook.h"

#include <QLayout>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr int CollapsedHeight = 20; // a title bar and its separator
constexpr int ButtonPitch = 42;
constexpr int LowestVisibleTop = 26; // buttons above this would cover the title bar
constexpr int LowerScrollMargin = 26;

// The buttons of the "Geometria" column that scroll, from "Mouse" down to the end marker.
QList<TToolButton*> ColumnButtons(const TForm1& form) {
    return {form.pickButton,     form.keyboardButton,     form.axesButton,     form.cursorButton,
            form.gridButton,     form.gridSnapButton,     form.nodeSnapButton, form.lineSnapButton,
            form.pointButton,    form.intersectionButton, form.lineButton,     form.polylineButton,
            form.deleteButton,   form.zoomAllButton,      form.zoomInButton,   form.zoomOutButton,
            form.columnEndMarker};
}

// A button is shown while its top lies between the title bar and the bottom of the panel.
void ShowButtonsInView(TForm1& form) {
    for (TToolButton* button : ColumnButtons(form))
        button->setVisible(button != form.columnEndMarker && LowestVisibleTop <= button->y() &&
                           button->y() <= form.geometryPanel->height());
}

// The items of the "Menus" menu, in the order of the panels they show and hide.
std::array<TMenuItem*, TForm1::ToolPanelCount> PanelMenuItems(const TForm1& form) {
    return {form.geometryPanelItem,    form.materialsPanelItem,  form.sectionsPanelItem,
            form.supportsPanelItem,    form.nodalLoadsPanelItem, form.distributedLoadsPanelItem,
            form.temperaturePanelItem, form.hingesPanelItem};
}

void ScrollColumn(TForm1& form, int by) {
    for (TToolButton* button : ColumnButtons(form))
        button->move(button->x(), button->y() + by);
    ShowButtonsInView(form);
}

} // namespace

void TForm1::openToolPanel(TPanel* sender) {
    pickButton->setChecked(true);
    const int k = int(MenuTitles.indexOf(sender));
    if (k != OpenMenuIndex) {
        for (int i = 0; i < ToolPanelCount; ++i) {
            SetAlign(MenuBodies[i], TAlign::alTop);
            SetHeight(MenuBodies[i], CollapsedHeight);
            SetHeight(MenuSeparators[i], 1);
            MenuSeparators[i]->show();
        }
        for (int i = ToolPanelCount - 1; i > k; --i)
            SetAlign(MenuBodies[i], TAlign::alBottom);
        SetAlign(MenuBodies[k], TAlign::alClient);
        MenuSeparators[k]->hide();
        OpenMenuIndex = k;
        HostPropertyEditor(k);
        panelColumn->layout()->activate();
    }
    downArrowButton->move(downArrowButton->x(),
                          k == 0 ? geometryPanel->height() - LowerScrollMargin : -100);
}

void TForm1::showOrHidePanel(int panelIndex) {
    MenuBodies[panelIndex]->setVisible(PanelMenuItems(*this)[panelIndex]->isChecked());
    const int open = OpenMenuIndex;
    OpenMenuIndex = -1;
    openToolPanel(MenuTitles[open]);
}

void TForm1::showUpperButtons() {
    ScrollColumn(*this, ButtonPitch);
    downArrowButton->show();
    if (ColumnButtons(*this).first()->y() > 0)
        upArrowButton->hide();
}

void TForm1::showLowerButtons() {
    ScrollColumn(*this, -ButtonPitch);
    upArrowButton->show();
    if (columnEndMarker->y() + columnEndMarker->height() < geometryPanel->height())
        downArrowButton->hide();
}

// The scroll buttons are offered while buttons lie beyond the bottom or above the top of the
// panel, and the buttons that the new size brings into view or takes out of it come and go.
// Showing a control lays its parents out again, which must not happen in the middle of the
// layout that resized the panel: the buttons come and go right after it.
void TForm1::fitGeometryButtons() {
    downArrowButton->move(downArrowButton->x(), geometryPanel->height() - LowerScrollMargin);
    QTimer::singleShot(0, this, [this] {
        ShowButtonsInView(*this);
        downArrowButton->setVisible(columnEndMarker->y() + columnEndMarker->height() >=
                                    geometryPanel->height());
        upArrowButton->setVisible(ColumnButtons(*this).first()->y() < 1);
    });
}

void ConnectToolPanels(TForm1& form) {
    for (TPanel* title : form.MenuTitles)
        EventHook::Install(title, QEvent::MouseButtonRelease, [&form, title](QEvent* event) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                title->rect().contains(mouse->position().toPoint()))
                form.openToolPanel(title);
            return false;
        });
    const std::array<TMenuItem*, TForm1::ToolPanelCount> items = PanelMenuItems(form);
    for (int i = 0; i < TForm1::ToolPanelCount; ++i)
        korv::connectCommand(items[i], &QAction::triggered, &form,
                             [&form, i] { form.showOrHidePanel(i); });
    EventHook::Install(form.geometryPanel, QEvent::Resize, [&form](QEvent*) {
        form.fitGeometryButtons();
        return false;
    });
    form.OpenMenuIndex = -1;
    form.openToolPanel(form.geometryTitle);
}
