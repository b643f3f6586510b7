// The hinges panel "Rótulas": hinge flags and hinge discs of the selected bars.
#include "app/Form1.h"

#include "app/controls/Panel.h"
#include "editing/EditingPanels.h"
#include "editing/HingeIcons.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/PickedObjects.h"
#include "platform/Command.h"
#include "scene/Group.h"
#include "scene/Viewer.h"

#include <QButtonGroup>

namespace {

constexpr int Left = 20;
constexpr int Width = 110;
constexpr int Height = 36;
constexpr int FirstTop = 28;
constexpr int Pitch = 42;

struct HingeFlags {
    qint32 atStart;
    qint32 atEnd;
};

// Index: the pattern + 1.
constexpr HingeFlags PatternFlags[] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};

TToolButton* CreatePatternButton(TForm1& form, int row, int pattern) {
    auto* button = new TToolButton(form.pi8);
    button->Tag = pattern;
    button->setIcon(HingeIcons::Icon(pattern));
    button->setIconSize(HingeIcons::Size);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(Left, FirstTop + row * Pitch, Width, Height);
    return button;
}

} // namespace

void CreateHingesPanel(TForm1& form) {
    form.SpeedButton21 = CreatePatternButton(form, 0, -1);
    form.SpeedButton22 = CreatePatternButton(form, 1, 0);
    form.SpeedButton23 = CreatePatternButton(form, 2, 1);
    form.SpeedButton24 = CreatePatternButton(form, 3, 2);
    form.SpeedButton21->setChecked(true);
    form.HingePatterns = new QButtonGroup(&form);
    form.SpeedButton25 = new TToolButton(form.pi8);
    form.SpeedButton25->setText("Aplicar");
    form.SpeedButton25->Tag = -1;
    form.SpeedButton25->setGeometry(Left, FirstTop + 4 * Pitch + 4, Width, 26);

    for (TToolButton* button :
         {form.SpeedButton21, form.SpeedButton22, form.SpeedButton23, form.SpeedButton24}) {
        form.HingePatterns->addButton(button);
        korv::connectCommand(button, &QToolButton::clicked, &form,
                             [&form, button] { form.SpeedButton21Click(button); });
    }
    korv::connectCommand(form.SpeedButton25, &QToolButton::clicked, &form,
                         &TForm1::SpeedButton25Click);
}

void TForm1::SpeedButton21Click(TToolButton* Sender) {
    SpeedButton25->Tag = Sender->Tag;
}

// Only the bars of the selection change, and the selection stays.
void TForm1::SpeedButton25Click() {
    const int pattern = SpeedButton25->Tag;
    if (!Selection || Selection->isEmpty() || pattern < -1 || pattern > 2)
        return;
    const HingeFlags flags = PatternFlags[pattern + 1];
    ForEachPicked(*Selection, Elements, *ElementList, [flags](TElement& bar) {
        bar.RWRotI = flags.atStart;
        bar.RWRotF = flags.atEnd;
        bar.ShowHingeDiscs();
    });
    GLSceneViewer->update();
}
