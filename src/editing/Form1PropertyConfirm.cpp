// "Confirma" of the property editor: creating, editing and deleting the records of the open
// panel's list. Creating and editing take two clicks, the first to open the value fields, the
// second to store them.
#include "app/Form1.h"

#include "app/controls/SpinEdit.h"
#include "editing/Form1PropertyEditor.h"
#include "editing/PropertyEdit.h"
#include "editing/PropertyRecordLists.h"
#include "editing/PropertySection.h"
#include "model/ModelLists.h"
#include "platform/MessageBoxes.h"
#include "platform/NumberParse.h"
#include "platform/StorableText.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

bool IsUniformLoad(const TForm1& form, PropertyPanel panel) {
    return panel == PropertyPanel::DistributedLoads && form.editorState.shape == LoadShape::Uniform;
}

// Every value of the panel, converted before anything is stored: a field that is not a number
// ends the command with the conversion error and changes no record. A uniform load's end values
// are those of its start.
RecordValues ReadValueFields(TForm1& form, PropertyPanel panel) {
    if (IsUniformLoad(form, panel)) {
        form.thirdValueField->setText(form.firstValueField->text());
        form.fourthValueField->setText(form.secondValueField->text());
    }
    const TPropertyEdit* fields[] = {form.firstValueField, form.secondValueField,
                                     form.thirdValueField, form.fourthValueField};
    RecordValues values;
    for (int i = 0; i < ValueFieldCount(panel); ++i)
        values.values.append(korv::strToFloat(fields[i]->text()));
    values.group = form.loadCaseSelector->shownValue();
    return values;
}

bool IsValidSection(const RecordValues& section) {
    const QList<double>& v = section.values;
    return SectionIsValid(v[0], v[1], v[2], v[3]);
}

// Back to the bare tree once the values are stored.
void CloseValueFields(TForm1& form) {
    form.editorState.stage = CommitStage::Choose;
    form.nameField->setEnabled(true);
    form.chooseAction(form.confirmButton);
}

// An empty or taken name is passed over silently; one the files cannot store is refused with a
// message.
void ChooseNewName(TForm1& form, PropertyPanel panel) {
    const QString name = form.nameField->text();
    if (name.isEmpty() || FindRecord(panel, name) >= 0 || !korv::acceptStorableText(name))
        return;
    ShowValueFields(form, panel);
    form.nameField->setEnabled(false);
    form.firstValueField->setFocus();
    form.editorState.stage = CommitStage::Values;
}

// The name is checked again: New or Open may have brought a record of that name meanwhile.
void StoreNew(TForm1& form, PropertyPanel panel) {
    const QString name = form.nameField->text();
    const RecordValues values = ReadValueFields(form, panel);
    if (panel == PropertyPanel::Sections && !IsValidSection(values)) {
        korv::showInformation(
            "Seção transversal com dados inválidos.\rFavor informar os dados corretos.");
        return;
    }
    if (FindRecord(panel, name) >= 0)
        return;
    AppendRecord(panel, name, values, int(form.editorState.axes), int(form.editorState.shape));
    CloseValueFields(form);
}

void OpenRecord(TForm1& form, PropertyPanel panel) {
    const int index = ChosenRecord(form, panel);
    if (index < 0)
        return;
    form.EditIndex = index;
    form.resetPropertyEditor();
    if (panel == PropertyPanel::DistributedLoads) {
        const TLLoad& load = *(*DLoadList)[index];
        (load.RWCS == 0 ? form.globalButton : form.localButton)->setChecked(true);
        (load.RWCT == 0 ? form.uniformButton : form.linearButton)->setChecked(true);
    }
    ShowValueFields(form, panel);
    form.loadCaseSelector->setValue(ValuesOf(panel, index).group);
    form.nameField->setText(RecordName(panel, index));
    form.nameField->setEnabled(false);
    const QStringList texts = ValueTexts(panel, index);
    TPropertyEdit* fields[] = {form.firstValueField, form.secondValueField, form.thirdValueField,
                               form.fourthValueField};
    for (int i = 0; i < texts.size(); ++i)
        fields[i]->setText(texts[i]);
    form.editorState.stage = CommitStage::Values;
}

// The record is the one named in the name field; after New or Open it may be gone from its place.
void StoreEdited(TForm1& form, PropertyPanel panel) {
    const int index = form.EditIndex;
    if (index < 0 || index >= RecordCount(panel) ||
        RecordName(panel, index) != form.nameField->text())
        return;
    const RecordValues values = ReadValueFields(form, panel);
    if (panel == PropertyPanel::Sections && !IsValidSection(values)) {
        korv::showInformation(
            "Seção transversal com dados inválidos\rFavor informar os dados corretos");
        return;
    }
    StoreValues(panel, index, values);
    CloseValueFields(form);
}

void DeleteChosen(TForm1& form, PropertyPanel panel) {
    const int index = ChosenRecord(form, panel);
    if (index < 0)
        return;
    DeleteRecord(panel, index);
    FillItemList(form, panel);
    form.chooseAction(form.confirmButton);
}

} // namespace

void TForm1::confirmPropertyEdit() {
    const std::optional<PropertyPanel> panel = PropertyPanelAt(OpenMenuIndex);
    if (!panel)
        return;
    const bool valuesOpen = editorState.stage == CommitStage::Values;
    switch (PropertyAction(chosenAction)) {
    case PropertyAction::New:
        valuesOpen ? StoreNew(*this, *panel) : ChooseNewName(*this, *panel);
        break;
    case PropertyAction::Edit:
        valuesOpen ? StoreEdited(*this, *panel) : OpenRecord(*this, *panel);
        break;
    case PropertyAction::Delete:
        DeleteChosen(*this, *panel);
        break;
    case PropertyAction::ApplyToSelection:
        ApplyChosenItem(*this, *panel, false);
        break;
    case PropertyAction::ApplyToAll:
        ApplyChosenItem(*this, *panel, true);
        break;
    }
}
