// The controls of the property editor and the events they run.
#include "app/Form1.h"

#include "app/controls/AlignLayout.h"
#include "app/controls/Panel.h"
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

constexpr int TreeHeight = 96;
constexpr int LabelHeight = 16;
constexpr int FieldHeight = 22;
constexpr int ButtonHeight = 26;

// The action tree, in the order of the action numbers (PropertyAction).
const char* const ActionCaptions[] = {"Novo", "Editar", "Excluir", "Aplicar na seleção",
                                      "Aplicar para todos"};

// A part of the editor: a borderless panel whose controls are stacked from the top.
TPanel* Part(QWidget* parent) {
    auto* part = new TPanel(parent);
    part->setFrameStyle(QFrame::NoFrame);
    new AlignLayout(part);
    return part;
}

void Stack(QWidget* control, int height) {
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
    first->setChecked(true);
    Stack(first, FieldHeight);
    second = new QRadioButton(captions[2], group);
    Stack(second, FieldHeight);
    Stack(group, LabelHeight + 2 * FieldHeight);
    return group;
}

void ConnectEditor(TForm1& form) {
    korv::connectCommand(form.TreeView1, &QTreeWidget::itemClicked, &form,
                         [&form] { form.TreeView1Click(form.TreeView1); });
    korv::connectCommand(form.SB9, &QToolButton::clicked, &form, &TForm1::SB9Click);
    korv::connectCommand(form.SB10, &QToolButton::clicked, &form, &TForm1::SB10Click);
    // The choices follow the checks made by the user and by the program alike.
    korv::connectCommand(form.RadioButton1, &QRadioButton::toggled, &form,
                         &TForm1::RadioButton1Click);
    korv::connectCommand(form.RadioButton3, &QRadioButton::toggled, &form,
                         &TForm1::RadioButton3Click);
    form.MBase->setMouseTracking(true);
    EventHook::Install(form.MBase, QEvent::MouseMove, [&form](QEvent*) {
        form.pi1MouseMove();
        return false;
    });
}

} // namespace

// The editor waits, hidden, in the materials panel until a property panel opens.
void TForm1::CreatePropertyEditor() {
    MBase = Part(pi2);
    SetAlign(MBase, TAlign::alClient);
    MBase->hide();

    TreeView1 = new QTreeWidget(MBase);
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int action = 0; action < int(std::size(ActionCaptions)); ++action) {
        auto* item = new QTreeWidgetItem(TreeView1, {ActionCaptions[action]});
        item->setData(0, Qt::UserRole, action);
    }
    Stack(TreeView1, TreeHeight);

    PRadio1 = RadioGroup(MBase, {"Tipo de Carregamento:", "Uniforme", "Linear"}, LRadio1,
                         RadioButton1, RadioButton2);

    PCombo = Part(MBase);
    ComboBox1 = new QComboBox(PCombo);
    ComboBox1->addItem("Selecione um item...");
    Stack(ComboBox1, FieldHeight + 2);
    Stack(PCombo, FieldHeight + 4);

    PRadio2 = RadioGroup(MBase, {"Sistema de Referência:", "Global", "Local"}, LRadio2,
                         RadioButton3, RadioButton4);

    PEdit = Part(MBase);
    LE1 = new TPropertyEdit(PEdit, TPropertyEdit::Name);
    LE1->EditLabel->setText("Nome");
    LE2 = new TPropertyEdit(PEdit, TPropertyEdit::Value);
    LE3 = new TPropertyEdit(PEdit, TPropertyEdit::Value);
    LE4 = new TPropertyEdit(PEdit, TPropertyEdit::Value);
    LE5 = new TPropertyEdit(PEdit, TPropertyEdit::Value);
    for (TPropertyEdit* field : {LE1, LE2, LE3, LE4, LE5}) {
        Stack(field->EditLabel, LabelHeight);
        Stack(field, FieldHeight);
    }
    SetAlign(PEdit, TAlign::alTop);

    PBtn = Part(MBase);
    PGroup = Part(PBtn);
    Stack(new QLabel("Carreg. Básico:", PGroup), LabelHeight);
    GValue = new TSpinEdit(PGroup, 1, 20, 1);
    Stack(GValue, FieldHeight);
    Stack(PGroup, LabelHeight + FieldHeight + 2);
    SB9 = new TToolButton(PBtn);
    SB9->setText("Confirma");
    Stack(SB9, ButtonHeight);
    SB10 = new TToolButton(PBtn);
    SB10->setText("Cancela");
    Stack(SB10, ButtonHeight);
    SetAlign(PBtn, TAlign::alTop);

    ConnectEditor(*this);
}
