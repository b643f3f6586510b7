/*
 * Builds the line entry dialog and its numeric fields. The constructor lays the four coordinate
 * fields and two buttons in a grid and publishes the dialog in Form3. Confirma reads the
 * coordinates into the main window's LineBase for NodeLine, then carries the end point into the
 * start fields. Cancela, Esc and the close box all end in cancelEntry.
 */
#include "editing/LineEntryDialog.h"

#include "app/Form1.h"
#include "model/NumericEdit.h"
#include "platform/Command.h"
#include "platform/NumberParse.h"
#include "scene/Lines.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The constructor sets this, and the destructor clears it only while it still names that dialog.
TForm3* Form3 = nullptr;

namespace {

// The conversion error for a text that is no number; "Invalid numeric input" for a number that
// no model coordinate can hold.
float CoordinateIn(const QLineEdit& field) {
    return float(korv::checkedCoordinate(korv::strToFloat(field.text())));
}

} // namespace

TLabeledEdit::TLabeledEdit(QWidget* parent, QLabel* label)
    : QLineEdit("0", parent), EditLabel(label) {
    setFixedWidth(100);
    connect(this, &QLineEdit::textChanged, this, [this] { NumChange(this); });
}

void TLabeledEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    constexpr char16_t Backspace = 8;
    // Only a single printable character or Backspace goes through NumKeyPress. A key it nulls is
    // dropped before QLineEdit sees it.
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
    // The dialog keeps the grid's size and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setVerticalSpacing(8);
    TLabeledEdit** fields[] = {&startXField, &startYField, &endXField, &endYField};
    for (int row = 0; row < 4; ++row) {
        auto* label = new QLabel(this);
        *fields[row] = new TLabeledEdit(this, label);
        (*fields[row])->setFixedHeight(24);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(*fields[row], row, 1);
    }
    confirmButton = new QPushButton("Confirma", this);
    cancelButton = new QPushButton("Cancela", this);
    // Without auto-default, Enter in a field does not click either button.
    for (QPushButton* button : {confirmButton, cancelButton})
        button->setAutoDefault(false);
    grid->addWidget(confirmButton, 4, 0);
    grid->addWidget(cancelButton, 4, 1);
    korv::connectCommand(confirmButton, &QPushButton::clicked, this, &TForm3::drawSegment);
    korv::connectCommand(cancelButton, &QPushButton::clicked, this, &TForm3::cancelEntry);
    Form3 = this;
}

TForm3::~TForm3() {
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::ShowNodesOfElement() {
    setWindowTitle("Nós do Elemento");
    const char* captions[] = {"Nó 1 - X : ", "Nó 1 - Y : ", "Nó 2 - X : ", "Nó 2 - Y : "};
    TLabeledEdit* fields[] = {startXField, startYField, endXField, endYField};
    for (int i = 0; i < 4; ++i) {
        fields[i]->EditLabel->setText(captions[i]);
        fields[i]->setVisible(true);
    }
    raise();
    activateWindow();
}

// Texts that are equal draw nothing; texts that differ but read as the same numbers reach
// NodeLine, which ignores the zero-length segment.
void TForm3::drawSegment() {
    if (startXField->text() == endXField->text() && startYField->text() == endYField->text())
        return;
    // All four values are read before LineBase changes, so a field that throws leaves LineBase as
    // it was.
    const float x0 = CoordinateIn(*startXField);
    const float y0 = CoordinateIn(*startYField);
    const float x1 = CoordinateIn(*endXField);
    const float y1 = CoordinateIn(*endYField);
    mainWindow->LineBase->setVertex(0, QVector3D(x0, y0, 0));
    mainWindow->LineBase->setVertex(1, QVector3D(x1, y1, 0));
    mainWindow->NodeLine(0);
    // Both vertices go back to the origin once NodeLine has run.
    mainWindow->LineBase->setVertex(0, QVector3D());
    mainWindow->LineBase->setVertex(1, QVector3D());
    // The next segment starts where this one ends. After (0, 0) to (5, 0), for example, the start
    // fields read 5 and 0.
    startXField->setText(endXField->text());
    startYField->setText(endYField->text());
}

void TForm3::cancelEntry() {
    mainWindow->setEnabled(true);
    hide();
    mainWindow->keyboardButton->setChecked(false);
    for (TLabeledEdit* field : {startXField, startYField, endXField, endYField})
        field->setText("0");
}

void TForm3::reject() {
    // Esc and the close box reset the dialog the way Cancela does, rather than only hiding it.
    cancelEntry();
}
