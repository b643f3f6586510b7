#include "editing/LineEntryDialog.h"

#include "app/Form1.h"
#include "model/NumericEdit.h"
#include "platform/Command.h"
#include "platform/NumberParse.h"
#include "scene/Lines.h"
#include "scene/Viewer.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TForm3* Form3 = nullptr;

TLabeledEdit::TLabeledEdit(QWidget* parent, QLabel* label)
    : QLineEdit("0", parent), EditLabel(label) {
    setFixedWidth(100);
    connect(this, &QLineEdit::textChanged, this, [this] { NumChange(this); });
}

void TLabeledEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    constexpr char16_t Backspace = 8;
    if (text.size() == 1 && (text.at(0).isPrint() || text.at(0) == QChar(Backspace))) {
        QChar key = text.at(0);
        NumKeyPress(this, key, false);
        if (key.isNull())
            return;
    }
    QLineEdit::keyPressEvent(event);
}

void TLabeledEdit::setVisible(bool visible) {
    QLineEdit::setVisible(visible);
    EditLabel->setVisible(visible);
}

TForm3::TForm3(TForm1* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mainWindow(mainWindow) {
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setVerticalSpacing(8);
    TLabeledEdit** fields[] = {&LE1, &LE2, &LE3, &LE4};
    for (int row = 0; row < 4; ++row) {
        auto* label = new QLabel(this);
        *fields[row] = new TLabeledEdit(this, label);
        (*fields[row])->setFixedHeight(24);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(*fields[row], row, 1);
    }
    BitBtn1 = new QPushButton("Confirma", this);
    BitBtn2 = new QPushButton("Cancela", this);
    for (QPushButton* button : {BitBtn1, BitBtn2})
        button->setAutoDefault(false);
    grid->addWidget(BitBtn1, 4, 0);
    grid->addWidget(BitBtn2, 4, 1);
    korv::connectCommand(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    korv::connectCommand(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    Form3 = this;
}

TForm3::~TForm3() {
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::ShowNodesOfElement() {
    setWindowTitle("Nós do Elemento");
    const char* captions[] = {"Nó 1 - X : ", "Nó 1 - Y : ", "Nó 2 - X : ", "Nó 2 - Y : "};
    TLabeledEdit* fields[] = {LE1, LE2, LE3, LE4};
    for (int i = 0; i < 4; ++i) {
        fields[i]->EditLabel->setText(captions[i]);
        fields[i]->setVisible(true);
    }
    raise();
    activateWindow();
}

// Texts that are equal draw nothing; texts that differ but read as the same numbers reach
// NodeLine, which ignores the zero-length segment.
void TForm3::BitBtn1Click() {
    if (LE1->text() == LE3->text() && LE2->text() == LE4->text())
        return;
    const float x0 = float(korv::strToFloat(LE1->text()));
    const float y0 = float(korv::strToFloat(LE2->text()));
    const float x1 = float(korv::strToFloat(LE3->text()));
    const float y1 = float(korv::strToFloat(LE4->text()));
    mainWindow->LineBase->setVertex(0, QVector3D(x0, y0, 0));
    mainWindow->LineBase->setVertex(1, QVector3D(x1, y1, 0));
    mainWindow->NodeLine(0);
    mainWindow->LineBase->setVertex(0, QVector3D());
    mainWindow->LineBase->setVertex(1, QVector3D());
    mainWindow->GLSceneViewer->update();
    LE1->setText(LE3->text());
    LE2->setText(LE4->text());
}

void TForm3::BitBtn2Click() {
    mainWindow->setEnabled(true);
    hide();
    mainWindow->keyboardButton->setChecked(false);
    for (TLabeledEdit* field : {LE1, LE2, LE3, LE4})
        field->setText("0");
}

void TForm3::reject() {
    BitBtn2Click();
}
