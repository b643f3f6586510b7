#pragma once

#include <QString>

#include <functional>

namespace korv {

// The program's message boxes. A carriage return inside a message is a line break. Tests replace
// the handler to read the message and answer the box without a window.

enum class MessageKind {
    Plain,        // message box with OK
    Confirmation, // question with OK and Cancel
    Information,  // information icon with OK
    Error,        // an error that ended a command, with OK
};

// Shows one box and returns true when it was answered with OK.
using MessageBoxHandler = std::function<bool(MessageKind kind, const QString& text)>;

// Installs `handler` (an empty one restores the real boxes) and returns the one it replaces.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

void showMessage(const QString& text);
// True only when the user chose OK.
bool confirm(const QString& text);
void showInformation(const QString& text);
void showErrorMessage(const QString& text);

} // namespace korv
