/*
 * Writes the text after two blank lines, centres every line, and moves the box to the window's
 * middle before showing it.
 */
#include "analysis/ProgressBox.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

void ShowProgressText(QTextEdit& box, const QWidget& window, const QString& text) {
    box.setPlainText("\n\n" + text);
    QTextCursor all(box.document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Merging into a whole-document selection aligns every block, including the two blank ones.
    all.mergeBlockFormat(centred);
    box.move(window.width() / 2 - box.width() / 2, window.height() / 2 - box.height() / 2);
    box.show();
}
