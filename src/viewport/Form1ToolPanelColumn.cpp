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
    return {form.SpeedButton1,  form.SpeedButton16, form.SpeedButton17, form.SpeedButton2,
            form.SpeedButton3,  form.SpeedButton4,  form.SpeedButton5,  form.SpeedButton6,
            form.SpeedButton7,  form.SpeedButton26, form.SpeedButton8,  form.SpeedButton9,
            form.SpeedButton10, form.SpeedButton11, form.SpeedButton14, form.SpeedButton15,
            form.SpeedButton18};
}

// A button is shown while its top lies between the title bar and the bottom of the panel.
void ShowButtonsInView(TForm1& form) {
    for (TToolButton* button : ColumnButtons(form))
        button->setVisible(button != form.SpeedButton18 && LowestVisibleTop <= button->y() &&
                           button->y() <= form.pi1->height());
}

// The items of the "Menus" menu, in the order of the panels they show and hide.
std::array<TMenuItem*, TForm1::ToolPanelCount> PanelMenuItems(const TForm1& form) {
    return {form.Menu11, form.Menu21, form.Menu31, form.Menu41,
            form.Menu51, form.Menu61, form.Menu71, form.Menu81};
}

void ScrollColumn(TForm1& form, int by) {
    for (TToolButton* button : ColumnButtons(form))
        button->move(button->x(), button->y() + by);
    ShowButtonsInView(form);
}

} // namespace

void TForm1::pit1Click(TPanel* sender) {
    SpeedButton1->setChecked(true);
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
        pbg->layout()->activate();
    }
    SpeedButton13->move(SpeedButton13->x(), k == 0 ? pi1->height() - LowerScrollMargin : -100);
}

void TForm1::Menu11Click(int panelIndex) {
    MenuBodies[panelIndex]->setVisible(PanelMenuItems(*this)[panelIndex]->isChecked());
    const int open = OpenMenuIndex;
    OpenMenuIndex = -1;
    pit1Click(MenuTitles[open]);
}

void TForm1::SpeedButton12Click() {
    ScrollColumn(*this, ButtonPitch);
    SpeedButton13->show();
    if (ColumnButtons(*this).first()->y() > 0)
        SpeedButton12->hide();
}

void TForm1::SpeedButton13Click() {
    ScrollColumn(*this, -ButtonPitch);
    SpeedButton12->show();
    if (SpeedButton18->y() + SpeedButton18->height() < pi1->height())
        SpeedButton13->hide();
}

// The scroll buttons are offered while buttons lie beyond the bottom or above the top of the
// panel, and the buttons that the new size brings into view or takes out of it come and go.
// Showing a control lays its parents out again, which must not happen in the middle of the
// layout that resized the panel: the buttons come and go right after it.
void TForm1::pi1Resize() {
    SpeedButton13->move(SpeedButton13->x(), pi1->height() - LowerScrollMargin);
    QTimer::singleShot(0, this, [this] {
        ShowButtonsInView(*this);
        SpeedButton13->setVisible(SpeedButton18->y() + SpeedButton18->height() >= pi1->height());
        SpeedButton12->setVisible(ColumnButtons(*this).first()->y() < 1);
    });
}

void ConnectToolPanels(TForm1& form) {
    for (TPanel* title : form.MenuTitles)
        EventHook::Install(title, QEvent::MouseButtonRelease, [&form, title](QEvent* event) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                title->rect().contains(mouse->position().toPoint()))
                form.pit1Click(title);
            return false;
        });
    const std::array<TMenuItem*, TForm1::ToolPanelCount> items = PanelMenuItems(form);
    for (int i = 0; i < TForm1::ToolPanelCount; ++i)
        korv::connectCommand(items[i], &QAction::triggered, &form,
                             [&form, i] { form.Menu11Click(i); });
    EventHook::Install(form.pi1, QEvent::Resize, [&form](QEvent*) {
        form.pi1Resize();
        return false;
    });
    form.OpenMenuIndex = -1;
    form.pit1Click(form.pit1);
}
