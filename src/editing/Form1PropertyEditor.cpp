// The property editor's hosting, reset and action clicks: which of its parts show when.
#include "editing/Form1PropertyEditor.h"

#include "app/Form1.h"
#include "app/controls/AlignLayout.h"
#include "app/controls/Panel.h"
#include "app/controls/ScrollBox.h"
#include "app/controls/SpinEdit.h"
#include "editing/PropertyEdit.h"
#include "editing/PropertyRecordLists.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

QList<TPropertyEdit*> ValueFields(const TForm1& form) {
    return {form.firstValueField, form.secondValueField, form.thirdValueField,
            form.fourthValueField};
}

void ShowWithControls(QWidget* part) {
    part->show();
    for (QWidget* control : part->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->show();
}

// The value area and the button area are as tall as the controls they show, so that the button
// area follows right below the last field.
void FitToShownControls(QWidget* part) {
    int height = 0;
    for (const QWidget* control : part->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            height += control->height();
    SetHeight(part, height);
}

// A click that follows at once (a quick user, or one that waited on a busy program) must find
// every control where it is drawn, so the parts are laid out now, inner parts first, rather than
// at the next turn of the event loop.
void SettleLayout(const TForm1& form) {
    const QList<QWidget*> parts = {form.loadShapePart,
                                   form.itemListPart,
                                   form.axesPart,
                                   form.fieldsPart,
                                   form.loadCasePart,
                                   form.buttonsPart,
                                   form.propertyParts->content()};
    for (QWidget* part : parts)
        part->layout()->activate();
}

void FitParts(const TForm1& form) {
    FitToShownControls(form.fieldsPart);
    FitToShownControls(form.buttonsPart);
    SettleLayout(form);
    form.propertyParts->fitContent();
}

void LabelValueFields(const TForm1& form, PropertyPanel panel) {
    const QStringList labels = ValueLabels(panel, form.linearButton->isChecked());
    const QList<TPropertyEdit*> fields = ValueFields(form);
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->EditLabel->setText(labels.value(i));
}

} // namespace

void TForm1::HostPropertyEditor(int panelIndex) {
    const std::optional<PropertyPanel> panel = PropertyPanelAt(panelIndex);
    if (!panel)
        return;
    propertyEditor->setParent(MenuBodies[panelIndex]);
    SetAlign(propertyEditor, TAlign::alClient);
    propertyEditor->show();
    resetPropertyEditor();
    editorState.stage = CommitStage::Choose;
    chosenAction = -1;
    LabelValueFields(*this, *panel);
    for (TPropertyEdit* field : ValueFields(*this))
        field->SetNegativesAllowed(AllowsNegatives(*panel));
}

// The parts keep their order from top to bottom whatever is shown: the layout stacks them in
// the order they were made.
void TForm1::resetPropertyEditor() {
    for (QWidget* part : {loadShapePart, itemListPart, axesPart, fieldsPart, buttonsPart}) {
        part->hide();
        for (QWidget* control : part->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->hide();
    }
    // Emptied value fields show "0" again; the name field stays empty.
    for (TPropertyEdit* field :
         {nameField, firstValueField, secondValueField, thirdValueField, fourthValueField})
        field->clear();
    itemList->setCurrentIndex(0);
    nameField->setEnabled(true);
    loadCaseSelector->setValue(1);
    FitParts(*this);
}

void TForm1::chooseAction(QObject* Sender) {
    resetPropertyEditor();
    editorState.stage = CommitStage::Choose;
    chosenAction = -1;
    if (Sender != actionTree)
        return;
    confirmButton->show();
    cancelButton->show();
    const QList<QTreeWidgetItem*> selected = actionTree->selectedItems();
    if (selected.isEmpty())
        return;
    chosenAction = selected.first()->data(0, Qt::UserRole).toInt();
    const std::optional<PropertyPanel> panel = PropertyPanelAt(OpenMenuIndex);
    if (chosenAction == int(PropertyAction::New)) {
        fieldsPart->show();
        nameField->show();
        if (panel == PropertyPanel::DistributedLoads) {
            ShowWithControls(loadShapePart);
            ShowWithControls(axesPart);
            uniformButton->setChecked(true);
            globalButton->setChecked(true);
        }
    } else {
        ShowWithControls(itemListPart);
    }
    buttonsPart->show();
    FitParts(*this);
    FillItemList(*this, panel);
}

void TForm1::cancelPropertyEdit() {
    resetPropertyEditor();
    chosenAction = -1;
}

void TForm1::takeLoadShape() {
    editorState.shape = uniformButton->isChecked() ? LoadShape::Uniform : LoadShape::Linear;
}

void TForm1::takeLoadAxes() {
    editorState.axes = globalButton->isChecked() ? LoadAxes::Global : LoadAxes::Local;
}

void ShowValueFields(TForm1& form, PropertyPanel panel) {
    form.fieldsPart->show();
    form.nameField->show();
    int shown = ValueFieldCount(panel);
    if (panel == PropertyPanel::DistributedLoads) {
        form.loadShapePart->hide();
        form.axesPart->hide();
        LabelValueFields(form, panel);
        if (!form.linearButton->isChecked())
            shown = 2;
    }
    const QList<TPropertyEdit*> fields = ValueFields(form);
    for (int i = 0; i < shown; ++i)
        fields[i]->show();
    form.buttonsPart->show();
    form.loadCasePart->setVisible(HasLoadCase(panel));
    form.confirmButton->show();
    form.cancelButton->show();
    FitParts(form);
}

void FillItemList(TForm1& form, std::optional<PropertyPanel> panel) {
    form.itemList->clear();
    form.itemList->addItem("Selecione um item...");
    for (int i = 0; panel && i < RecordCount(*panel); ++i)
        form.itemList->addItem(RecordName(*panel, i));
    form.itemList->setCurrentIndex(0);
}

int ChosenRecord(const TForm1& form, PropertyPanel panel) {
    const int item = form.itemList->currentIndex();
    if (item <= 0)
        return -1;
    const QString name = form.itemList->currentText();
    if (item - 1 < RecordCount(panel) && RecordName(panel, item - 1) == name)
        return item - 1;
    return FindRecord(panel, name);
}
