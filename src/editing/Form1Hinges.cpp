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
#include <utility>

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

HingeFlags FlagsOf(HingePattern pattern) {
    switch (pattern) {
    case HingePattern::BothEnds:
        return {1, 1};
    case HingePattern::EndNode:
        return {0, 1};
    case HingePattern::StartNode:
        return {1, 0};
    case HingePattern::None:
        break;
    }
    return {0, 0};
}

TToolButton* CreatePatternButton(TForm1& form, int row, HingePattern pattern) {
    auto* button = new TToolButton(form.pi8);
    button->setIcon(HingeIcons::Icon(int(pattern)));
    button->setIconSize(HingeIcons::Size);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(Left, FirstTop + row * Pitch, Width, Height);
    return button;
}

} // namespace

void CreateHingesPanel(TForm1& form) {
    const std::pair<TToolButton**, HingePattern> patterns[] = {
        {&form.SpeedButton21, HingePattern::None},
        {&form.SpeedButton22, HingePattern::BothEnds},
        {&form.SpeedButton23, HingePattern::EndNode},
        {&form.SpeedButton24, HingePattern::StartNode}};
    for (int row = 0; row < 4; ++row)
        *patterns[row].first = CreatePatternButton(form, row, patterns[row].second);
    form.SpeedButton21->setChecked(true);
    form.HingePatterns = new QButtonGroup(&form);
    form.SpeedButton25 = new TToolButton(form.pi8);
    form.SpeedButton25->setText("Aplicar");
    form.SpeedButton25->setGeometry(Left, FirstTop + 4 * Pitch + 4, Width, 26);

    for (const auto& [button, pattern] : patterns) {
        form.HingePatterns->addButton(*button);
        korv::connectCommand(*button, &QToolButton::clicked, &form,
                             [&form, pattern = pattern] { form.SpeedButton21Click(pattern); });
    }
    korv::connectCommand(form.SpeedButton25, &QToolButton::clicked, &form,
                         &TForm1::SpeedButton25Click);
}

void TForm1::SpeedButton21Click(HingePattern pattern) {
    hingePattern = pattern;
}

// Only the bars of the selection change, and the selection stays.
void TForm1::SpeedButton25Click() {
    if (!Selection || Selection->isEmpty())
        return;
    const HingeFlags flags = FlagsOf(hingePattern);
    ForEachPicked(*Selection, Elements, *ElementList, [flags](TElement& bar) {
        bar.RWRotI = flags.atStart;
        bar.RWRotF = flags.atEnd;
        bar.ShowHingeDiscs();
    });
    GLSceneViewer->update();
}
