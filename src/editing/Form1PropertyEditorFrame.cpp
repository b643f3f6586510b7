// The controls of the property editor and the events they run.
#include "app/Form1.h"

#include "app/controls/AlignLayout.h"
#include "app/controls/Panel.h"
#include "app/controls/ScrollBox.h"
#include "app/controls/SpinEdit.h"
#include "editing/PropertyEdit.h"
#include "platform/Command.h"
#include "viewport/EventHook.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <iterator>

namespace {

// Pixel heights the parts are built from. A radio group, for example, is 16 + 2 × 22 = 60 tall,
// and the load case part is 16 + 22 + 2 = 40.
constexpr int TreeHeight = 96;
constexpr int LabelHeight = 16;
constexpr int FieldHeight = 22;
constexpr int ButtonHeight = 26;

// The action tree, in the order of the action numbers (PropertyAction).
const char* const ActionCaptions[] = {"Novo", "Editar", "Excluir", "Aplicar na seleção",
                                      "Aplicar para todos"};

// A part of the editor: a borderless panel whose controls are stacked from the top.
TPanel* Part(QWidget* parent) {
    // Each part gets its own AlignLayout so that SettleLayout in the editor finds a layout to
    // activate when it calls layout() on every part.
    auto* part = new TPanel(parent);
    part->setFrameStyle(QFrame::NoFrame);
    new AlignLayout(part);
    return part;
}

void Stack(QWidget* control, int height) {
    // The fixed height and top alignment make the part's layout stack this control under the ones
    // made before it.
    SetHeight(control, height);
    SetAlign(control, TAlign::alTop);
}

// A labelled pair of radio buttons, the first one checked.
TPanel* RadioGroup(QWidget* parent, const QStringList& captions, QLabel*& label,
                   QRadioButton*& first, QRadioButton*& second) {
    TPanel* group = Part(parent);
    label = new QLabel(captions[0], group);
    Stack(label, LabelHeight);
    first = new QRadioButton(captions[1], group);
    // This is checked before ConnectEditor runs, so the first check reaches no handler.
    first->setChecked(true);
    Stack(first, FieldHeight);
    second = new QRadioButton(captions[2], group);
    Stack(second, FieldHeight);
    Stack(group, LabelHeight + 2 * FieldHeight);
    return group;
}

void ConnectEditor(TForm1& form) {
    // The tree passes itself as Sender, because chooseAction shows the buttons and parts only for
    // that sender.
    korv::connectCommand(form.actionTree, &QTreeWidget::itemClicked, &form,
                         [&form] { form.chooseAction(form.actionTree); });
    korv::connectCommand(form.confirmButton, &QToolButton::clicked, &form,
                         &TForm1::confirmPropertyEdit);
    korv::connectCommand(form.cancelButton, &QToolButton::clicked, &form,
                         &TForm1::cancelPropertyEdit);
    // The choices follow the checks made by the user and by the program alike.
    korv::connectCommand(form.uniformButton, &QRadioButton::toggled, &form, &TForm1::takeLoadShape);
    korv::connectCommand(form.globalButton, &QRadioButton::toggled, &form, &TForm1::takeLoadAxes);
    // Tracking lets moves without a pressed button reach the hook. Returning false lets each move
    // go on to the editor.
    form.propertyEditor->setMouseTracking(true);
    EventHook::Install(form.propertyEditor, QEvent::MouseMove, [&form](QEvent*) {
        form.disarmRedrawPump();
        return false;
    });
}

} // namespace

// The editor waits, hidden, in the materials panel until a property panel opens.
void TForm1::CreatePropertyEditor() {
    // The editor is parked here until HostPropertyEditor reparents it into the opened panel's
    // body.
    propertyEditor = Part(materialsPanel);
    SetAlign(propertyEditor, TAlign::alClient);
    propertyEditor->hide();
    // Every part lives in the scroll box's content, which FitParts sizes after the parts
    // themselves are fitted.
    propertyParts = new TScrollBox(propertyEditor);
    SetAlign(propertyParts, TAlign::alClient);
    QWidget* parts = propertyParts->content();

    actionTree = new QTreeWidget(parts);
    actionTree->setHeaderHidden(true);
    actionTree->setRootIsDecorated(false);
    actionTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each item keeps its caption's index as the action number that chooseAction reads back. So
    // "Editar" carries 1, and the captions must stay in PropertyAction order.
    for (int action = 0; action < int(std::size(ActionCaptions)); ++action) {
        auto* item = new QTreeWidgetItem(actionTree, {ActionCaptions[action]});
        item->setData(0, Qt::UserRole, action);
    }
    Stack(actionTree, TreeHeight);

    loadShapePart = RadioGroup(parts, {"Tipo de Carregamento:", "Uniforme", "Linear"},
                               loadShapeLabel, uniformButton, linearButton);

    // "Selecione um item..." sits at index 0, which ChosenRecord reads as no choice. FillItemList
    // puts it back each time it refills the list.
    itemListPart = Part(parts);
    itemList = new QComboBox(itemListPart);
    itemList->addItem("Selecione um item...");
    Stack(itemList, FieldHeight + 2);
    Stack(itemListPart, FieldHeight + 4);

    axesPart = RadioGroup(parts, {"Sistema de Referência:", "Global", "Local"}, axesLabel,
                          globalButton, localButton);

    fieldsPart = Part(parts);
    nameField = new TPropertyEdit(fieldsPart, TPropertyEdit::Name);
    nameField->EditLabel->setText("Nome");
    firstValueField = new TPropertyEdit(fieldsPart, TPropertyEdit::Value);
    secondValueField = new TPropertyEdit(fieldsPart, TPropertyEdit::Value);
    thirdValueField = new TPropertyEdit(fieldsPart, TPropertyEdit::Value);
    fourthValueField = new TPropertyEdit(fieldsPart, TPropertyEdit::Value);
    // Each label is stacked before its field so that it sits above it. The part gets no height
    // here because FitToShownControls sums the shown controls; the name field alone, for example,
    // gives 16 + 22 = 38.
    for (TPropertyEdit* field :
         {nameField, firstValueField, secondValueField, thirdValueField, fourthValueField}) {
        Stack(field->EditLabel, LabelHeight);
        Stack(field, FieldHeight);
    }
    SetAlign(fieldsPart, TAlign::alTop);

    buttonsPart = Part(parts);
    // This part is made inside the button part so that its 40 pixels count when FitToShownControls
    // sizes that part: with both buttons shown, 40 + 26 + 26 = 92.
    loadCasePart = Part(buttonsPart);
    Stack(new QLabel("Carreg. Básico:", loadCasePart), LabelHeight);
    loadCaseSelector = new TSpinEdit(loadCasePart, 1, 20, 1, TSpinEdit::Entry::Typed);
    Stack(loadCaseSelector, FieldHeight);
    Stack(loadCasePart, LabelHeight + FieldHeight + 2);
    confirmButton = new TToolButton(buttonsPart);
    confirmButton->setText("Confirma");
    Stack(confirmButton, ButtonHeight);
    cancelButton = new TToolButton(buttonsPart);
    cancelButton->setText("Cancela");
    Stack(cancelButton, ButtonHeight);
    SetAlign(buttonsPart, TAlign::alTop);

    // The editor is connected last, once every control it names exists.
    ConnectEditor(*this);
}
