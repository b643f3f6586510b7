// The property editor's hosting, reset and action clicks: which of its parts show when.
#include "editing/Form1PropertyEditor.h"

#include "app/Form1.h"
#include "app/controls/AlignLayout.h"
#include "app/controls/Panel.h"
#include "app/controls/SpinEdit.h"
#include "editing/PropertyEdit.h"
#include "editing/PropertyRecordLists.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

QList<TPropertyEdit*> ValueFields(const TForm1& form) {
    return {form.LE2, form.LE3, form.LE4, form.LE5};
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
    for (QWidget* part :
         {form.PRadio1, form.PCombo, form.PRadio2, form.PEdit, form.PGroup, form.PBtn, form.MBase})
        part->layout()->activate();
}

void FitParts(const TForm1& form) {
    FitToShownControls(form.PEdit);
    FitToShownControls(form.PBtn);
    SettleLayout(form);
}

void LabelValueFields(const TForm1& form, PropertyPanel panel) {
    const QStringList labels = ValueLabels(panel, form.RadioButton2->isChecked());
    const QList<TPropertyEdit*> fields = ValueFields(form);
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->EditLabel->setText(labels.value(i));
}

} // namespace

void TForm1::HostPropertyEditor(int panelIndex) {
    const std::optional<PropertyPanel> panel = PropertyPanelAt(panelIndex);
    if (!panel)
        return;
    MBase->setParent(MenuBodies[panelIndex]);
    SetAlign(MBase, TAlign::alClient);
    MBase->show();
    ClearMBase();
    editorState.stage = CommitStage::Choose;
    MBaseAction = -1;
    LabelValueFields(*this, *panel);
    for (TPropertyEdit* field : ValueFields(*this))
        field->SetNegativesAllowed(AllowsNegatives(*panel));
}

// The parts keep their order from top to bottom whatever is shown: the layout stacks them in
// the order they were made.
void TForm1::ClearMBase() {
    for (QWidget* part : {PRadio1, PCombo, PRadio2, PEdit, PBtn}) {
        part->hide();
        for (QWidget* control : part->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->hide();
    }
    // Emptied value fields show "0" again; the name field stays empty.
    for (TPropertyEdit* field : {LE1, LE2, LE3, LE4, LE5})
        field->clear();
    ComboBox1->setCurrentIndex(0);
    LE1->setEnabled(true);
    GValue->setValue(1);
    FitParts(*this);
}

void TForm1::TreeView1Click(QObject* Sender) {
    ClearMBase();
    editorState.stage = CommitStage::Choose;
    MBaseAction = -1;
    if (Sender != TreeView1)
        return;
    SB9->show();
    SB10->show();
    const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
    if (selected.isEmpty())
        return;
    MBaseAction = selected.first()->data(0, Qt::UserRole).toInt();
    const std::optional<PropertyPanel> panel = PropertyPanelAt(OpenMenuIndex);
    if (MBaseAction == int(PropertyAction::New)) {
        PEdit->show();
        LE1->show();
        if (panel == PropertyPanel::DistributedLoads) {
            ShowWithControls(PRadio1);
            ShowWithControls(PRadio2);
            RadioButton1->setChecked(true);
            RadioButton3->setChecked(true);
        }
    } else {
        ShowWithControls(PCombo);
    }
    PBtn->show();
    FitParts(*this);
    FillItemList(*this, panel);
}

void TForm1::SB10Click() {
    ClearMBase();
    MBaseAction = -1;
}

void TForm1::RadioButton1Click() {
    editorState.shape = RadioButton1->isChecked() ? LoadShape::Uniform : LoadShape::Linear;
}

void TForm1::RadioButton3Click() {
    editorState.axes = RadioButton3->isChecked() ? LoadAxes::Global : LoadAxes::Local;
}

void ShowValueFields(TForm1& form, PropertyPanel panel) {
    form.PEdit->show();
    form.LE1->show();
    int shown = ValueFieldCount(panel);
    if (panel == PropertyPanel::DistributedLoads) {
        form.PRadio1->hide();
        form.PRadio2->hide();
        LabelValueFields(form, panel);
        if (!form.RadioButton2->isChecked())
            shown = 2;
    }
    const QList<TPropertyEdit*> fields = ValueFields(form);
    for (int i = 0; i < shown; ++i)
        fields[i]->show();
    form.PBtn->show();
    form.PGroup->setVisible(HasLoadCase(panel));
    form.SB9->show();
    form.SB10->show();
    FitParts(form);
}

void FillItemList(TForm1& form, std::optional<PropertyPanel> panel) {
    form.ComboBox1->clear();
    form.ComboBox1->addItem("Selecione um item...");
    for (int i = 0; panel && i < RecordCount(*panel); ++i)
        form.ComboBox1->addItem(RecordName(*panel, i));
    form.ComboBox1->setCurrentIndex(0);
}

int ChosenRecord(const TForm1& form, PropertyPanel panel) {
    const int item = form.ComboBox1->currentIndex();
    if (item <= 0)
        return -1;
    const QString name = form.ComboBox1->currentText();
    if (item - 1 < RecordCount(panel) && RecordName(panel, item - 1) == name)
        return item - 1;
    return FindRecord(panel, name);
}
