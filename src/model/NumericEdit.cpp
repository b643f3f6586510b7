#include "model/NumericEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
constexpr char16_t Backspace = 8;
}

void NumKeyPress(QObject* field, QChar& key, bool noNegatives) {
    const auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        return;
    const QString text = edit->text();
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const char16_t c = key.unicode();
    // The decimal separator is always "."; "," is refused like any other character.
    const bool passes = c == Backspace || (c >= '0' && c <= '9') ||
                        (c == '.' && !text.contains('.')) ||
                        (c == '-' && !noNegatives && caret == 0 && !text.contains('-'));
    if (!passes)
        key = QChar(0);
}

void NumChange(QObject* field) {
    if (auto* edit = qobject_cast<QLineEdit*>(field); edit && edit->text().isEmpty())
        edit->setText("0");
}

NumEditFilter::NumEditFilter(QLineEdit* field, bool noNegatives)
    : QObject(field), refuseNegatives(noNegatives) {
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, [field] { NumChange(field); });
}

// Key presses that carry no character (arrows, Home) are not keystrokes to filter, and neither
// are Enter, Esc and Tab: they belong to the dialog's buttons and the focus chain. Delete is an
// editing key like backspace, although X11 gives it the character U+007F.
bool NumEditFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    switch (press->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString text = press->text();
    if (text.size() != 1)
        return false;
    QChar key = text.at(0);
    NumKeyPress(watched, key, refuseNegatives);
    return key.isNull();
}
