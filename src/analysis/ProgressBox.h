#pragma once

class QString;
class QTextEdit;
class QWidget;

// Shows a progress text in the box: two empty lines, then the text, centred, with the box placed
// in the middle of the window.
void ShowProgressText(QTextEdit& box, const QWidget& window, const QString& text);
