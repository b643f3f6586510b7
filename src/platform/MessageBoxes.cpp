/*
 * Every message box of the program goes through ask, which passes the kind and text to an
 * installed handler when there is one and otherwise shows a modal QMessageBox. The handler lives
 * in a function-local static, so it exists on first use; setMessageBoxHandler swaps it and hands
 * back the old one for the caller to put back. The four public functions differ only in the kind
 * they pass, and confirm alone uses the answer.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace korv {

namespace {

QString withLineBreaks(QString text) {
    // CR LF is replaced first so that it becomes one line break and not two; a lone CR then
    // becomes LF, so "a\rb" shows as two lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Plain:
        return QMessageBox::NoIcon;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Error:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return QMessageBox::NoIcon;
}

bool showRealBox(MessageKind kind, const QString& text) {
    const QMessageBox::StandardButtons buttons =
        kind == MessageKind::Confirmation ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
    QMessageBox box(iconOf(kind), QApplication::applicationDisplayName(), withLineBreaks(text),
                    buttons, QApplication::activeWindow());
    // Plain text keeps "<" and "&" in a message as typed, where rich-text detection could read
    // them as markup.
    box.setTextFormat(Qt::PlainText);
    // Escape answers Cancel for a confirmation, so confirm gives false; for every other kind it
    // answers OK.
    box.setEscapeButton(kind == MessageKind::Confirmation ? QMessageBox::Cancel : QMessageBox::Ok);
    // The main window is often disabled while a box is up (a run, a tool dialog); a box that is
    // its child would be disabled with it.
    box.setEnabled(true);
    return box.exec() == QMessageBox::Ok;
}

MessageBoxHandler& currentHandler() {
    static MessageBoxHandler handler;
    return handler;
}

bool ask(MessageKind kind, const QString& text) {
    const MessageBoxHandler& handler = currentHandler();
    // An empty std::function tests false, so after setMessageBoxHandler({}) the real box shows
    // again.
    return handler ? handler(kind, text) : showRealBox(kind, text);
}

} // namespace

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
    // The previous handler comes back even when it is empty, so restoring it with a second call
    // also restores the real boxes.
    return std::exchange(currentHandler(), std::move(handler));
}

void showMessage(const QString& text) {
    ask(MessageKind::Plain, text);
}

bool confirm(const QString& text) {
    return ask(MessageKind::Confirmation, text);
}

void showInformation(const QString& text) {
    ask(MessageKind::Information, text);
}

void showErrorMessage(const QString& text) {
    ask(MessageKind::Error, text);
}

} // namespace korv
