#pragma once

#include "analysis/ProcessingReport.h"
#include "platform/FileDialogs.h"
#include "platform/ToolDialog.h"

class QPlainTextEdit;

// The report viewer: the processing report, read-only in a fixed-pitch font, as a modeless tool
// window over the main window. A Ctrl+left click in the text saves it as a text file.
class TForm12 : public korv::ToolDialog {
public:
    explicit TForm12(QWidget* mainWindow);

    // The report's lines become the shown text.
    void ShowReport(const ProcessingReport& report);

    // The text from its first line, as the window opens; afterwards it scrolls freely.
    void ShowFromTop();
    // A mouse press in the text: only the left button with Ctrl alone saves. True when it saved
    // (or tried to).
    bool RichEdit1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                            Qt::MouseButtons buttons);

    QPlainTextEdit* RichEdit1;
    const korv::FileDialogOptions SaveDialog1{"Arquivo texto (*.txt)|*.txt", "txt"};

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SaveReport();
};
