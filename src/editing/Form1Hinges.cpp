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

#include <QButtonGroup>
#include <utility>

namespace {

// The pattern buttons are placed by hand in one column at x 20, each 110 by 36, with rows 42
// pixels apart starting at y 28.
constexpr int Left = 20;
constexpr int Width = 110;
constexpr int Height = 36;
constexpr int FirstTop = 28;
constexpr int Pitch = 42;

struct HingeFlags {
    qint32 atStart;
    qint32 atEnd;
};

// Maps a pattern to the flags written to a bar's start and end. None, or any value outside the
// switch, gives 0 and 0.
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
    auto* button = new TToolButton(form.hingesPanel);
    button->setIcon(HingeIcons::Icon(int(pattern)));
    button->setIconSize(HingeIcons::Size);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    // For example, row 2 sits at y 28 + 2 × 42 = 112.
    button->setGeometry(Left, FirstTop + row * Pitch, Width, Height);
    return button;
}

} // namespace

void CreateHingesPanel(TForm1& form) {
    const std::pair<TToolButton**, HingePattern> patterns[] = {
        {&form.noHingeButton, HingePattern::None},
        {&form.bothEndsHingeButton, HingePattern::BothEnds},
        {&form.endNodeHingeButton, HingePattern::EndNode},
        {&form.startNodeHingeButton, HingePattern::StartNode}};
    // The form's button members are filled here because the connecting loop below reads them back
    // through the same pointers.
    for (int row = 0; row < 4; ++row)
        *patterns[row].first = CreatePatternButton(form, row, patterns[row].second);
    // None starts checked. The QButtonGroup made next is exclusive by default, so only one pattern
    // is checked at a time.
    form.noHingeButton->setChecked(true);
    form.HingePatterns = new QButtonGroup(&form);
    form.applyHingesButton = new TToolButton(form.hingesPanel);
    form.applyHingesButton->setText("Aplicar");
    // The Aplicar button sits below the fourth row, at y 28 + 4 × 42 + 4 = 200, and is 26 pixels
    // high.
    form.applyHingesButton->setGeometry(Left, FirstTop + 4 * Pitch + 4, Width, 26);

    for (const auto& [button, pattern] : patterns) {
        form.HingePatterns->addButton(*button);
        // The pattern is copied into the lambda because the patterns array ends when this function
        // returns.
        korv::connectCommand(*button, &QToolButton::clicked, &form,
                             [&form, pattern = pattern] { form.chooseHingePattern(pattern); });
    }
    korv::connectCommand(form.applyHingesButton, &QToolButton::clicked, &form,
                         &TForm1::applyHinges);
}

void TForm1::chooseHingePattern(HingePattern pattern) {
    hingePattern = pattern;
}

// Only the bars of the selection change, and the selection stays.
void TForm1::applyHinges() {
    if (!Selection || Selection->isEmpty())
        return;
    const HingeFlags flags = FlagsOf(hingePattern);
    // Each picked bar of the element group has both flags overwritten, then its hinge discs are
    // redrawn from them.
    ForEachPicked(*Selection, Elements, *ElementList, [flags](TElement& bar) {
        bar.RWRotI = flags.atStart;
        bar.RWRotF = flags.atEnd;
        bar.ShowHingeDiscs();
    });
}
