// The supports panel "Vinculação": restraints and prescribed displacements of the selected nodes,
// with the support symbol that matches the restraints.
#include "app/Form1.h"

#include "app/controls/Panel.h"
#include "editing/EditingPanels.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "model/NumericEdit.h"
#include "model/PickedObjects.h"
#include "platform/Command.h"
#include "platform/NumberParse.h"
#include "scene/Group.h"
#include "viewport/EventHook.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int Left = 5;
constexpr int Width = 140;
constexpr int FirstGroupTop = 26;
constexpr int GroupHeight = 70;
constexpr int GroupPitch = 74;
constexpr int ButtonHeight = 26;

struct RestraintControls {
    QRadioButton* free;
    QRadioButton* fix;
    QLineEdit* value;
};

RestraintControls CreateGroup(TForm1& form, int row, const QString& caption) {
    auto* group = new QGroupBox(caption, form.supportsPanel);
    group->setGeometry(Left, FirstGroupTop + row * GroupPitch, Width, GroupHeight);
    RestraintControls controls{new QRadioButton("Livre", group),
                               new QRadioButton("Restrito", group), new QLineEdit("0", group)};
    controls.free->setGeometry(8, 20, 66, 20);
    controls.fix->setGeometry(8, 44, 72, 20);
    controls.value->setGeometry(80, 32, 52, 22);
    controls.free->setChecked(true);
    controls.value->setEnabled(false);
    return controls;
}

// "Restrito" restrains the direction and offers its value; the typed value stays in both cases.
void ShowRestraint(const QRadioButton* fix, bool& restrained, QLineEdit* value) {
    restrained = fix->isChecked();
    value->setEnabled(restrained);
}

// Typed characters go through the numeric filter; keys that type nothing (Tab, Enter, Esc,
// arrows) and shortcuts such as Ctrl+A reach the edit as they are. Pasting would bring in text
// that no key filter saw, so it is refused like a typed control character.
void FilterKeys(TForm1& form, QLineEdit* edit) {
    EventHook::Install(edit, QEvent::KeyPress, [&form, edit](QEvent* event) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->matches(QKeySequence::Paste))
            return true;
        const QString text = keyEvent->text();
        constexpr char16_t Backspace = 8;
        if (text.size() != 1 || !(text.at(0).isPrint() || text.at(0) == QChar(Backspace)) ||
            keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        QChar key = text.at(0);
        form.filterSupportKey(edit, key);
        return key.isNull();
    });
}

TToolButton* CreateButton(TForm1& form, int left, const QString& caption) {
    auto* button = new TToolButton(form.supportsPanel);
    button->setText(caption);
    button->setGeometry(left, FirstGroupTop + 3 * GroupPitch + 4, Width / 2 - 2, ButtonHeight);
    return button;
}

// What "Aplicar" gives every selected node: the flags and the values of the three directions.
struct Support {
    qint32 ux, uy, rotZ;
    double recUX, recUY, recRotZ;
};

// Throws the conversion error of the first value that is not a number.
Support ReadPanel(const TForm1& form) {
    return {form.restraints.x,
            form.restraints.y,
            form.restraints.rotation,
            korv::strToFloat(form.DXValue->text()),
            korv::strToFloat(form.DYValue->text()),
            korv::strToFloat(form.RZValue->text())};
}

void ApplySupport(const Support& support, TNode& node) {
    node.RWUX = support.ux;
    node.RWUY = support.uy;
    node.RWRotZ = support.rotZ;
    node.RWRecUX = support.recUX;
    node.RWRecUY = support.recUY;
    node.RWRecRotZ = support.recRotZ;
    node.ShowSupportSymbols();
}

} // namespace

void CreateSupportsPanel(TForm1& form) {
    const RestraintControls x = CreateGroup(form, 0, "Deslocamento X");
    const RestraintControls y = CreateGroup(form, 1, "Deslocamento Y");
    const RestraintControls rotation = CreateGroup(form, 2, "Rotação Z");
    form.DXFree = x.free;
    form.DXFix = x.fix;
    form.DXValue = x.value;
    form.DYFree = y.free;
    form.DYFix = y.fix;
    form.DYValue = y.value;
    form.RZFree = rotation.free;
    form.RZFix = rotation.fix;
    form.RZValue = rotation.value;
    form.applySupportsButton = CreateButton(form, Left, "Aplicar");
    form.clearSupportsButton = CreateButton(form, Left + Width / 2 + 2, "Limpar");

    // A change of either button of a pair toggles "Restrito", also when the program checks one.
    korv::connectCommand(form.DXFix, &QRadioButton::toggled, &form, &TForm1::showXRestraint);
    korv::connectCommand(form.DYFix, &QRadioButton::toggled, &form, &TForm1::showYRestraint);
    korv::connectCommand(form.RZFix, &QRadioButton::toggled, &form, &TForm1::showRotationRestraint);
    for (QLineEdit* edit : {form.DXValue, form.DYValue, form.RZValue}) {
        korv::connectCommand(edit, &QLineEdit::textChanged, &form,
                             [&form, edit] { form.showZeroWhenEmpty(edit); });
        FilterKeys(form, edit);
    }
    korv::connectCommand(form.applySupportsButton, &QToolButton::clicked, &form,
                         &TForm1::applySupports);
    korv::connectCommand(form.clearSupportsButton, &QToolButton::clicked, &form,
                         &TForm1::clearSupportsPanel);
}

void TForm1::showXRestraint() {
    ShowRestraint(DXFix, restraints.x, DXValue);
}

void TForm1::showYRestraint() {
    ShowRestraint(DYFix, restraints.y, DYValue);
}

void TForm1::showRotationRestraint() {
    ShowRestraint(RZFix, restraints.rotation, RZValue);
}

void TForm1::showZeroWhenEmpty(QObject* Sender) {
    NumChange(Sender);
}

void TForm1::filterSupportKey(QObject* Sender, QChar& Key) {
    NumKeyPress(Sender, Key, false);
}

// Nodes keep their supports; only the panel is cleared.
void TForm1::clearSupportsPanel() {
    for (QRadioButton* free : {DXFree, DYFree, RZFree})
        free->setChecked(true);
    for (QLineEdit* value : {DXValue, DYValue, RZValue})
        value->setText("0");
}

// Every selected node gets the panel's restraints and values, a free direction its value too;
// bars and symbols in the selection are passed over, and the selection stays. The values are all
// read before the first node changes, so a value that is not a number changes no node.
void TForm1::applySupports() {
    if (!Selection || Selection->isEmpty())
        return;
    const Support support = ReadPanel(*this);
    ForEachPicked(*Selection, Nodes, *NodeList,
                  [&support](TNode& node) { ApplySupport(support, node); });
}
