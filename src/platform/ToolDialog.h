#pragma once

#include <QDialog>

namespace korv {

// A modeless tool window over the main window. Opening it shows it on top and disables the main
// window; its confirm button (accept), its Cancel or Esc (reject) and its close box all end in
// done(), which hides it and gives the main window back its input and its place in front.
class ToolDialog : public QDialog {
    Q_OBJECT

public:
    // `mainWindow` is the window disabled while this one is open; it is also the parent.
    explicit ToolDialog(QWidget* mainWindow, Qt::WindowFlags flags = Qt::Dialog);

    void openTool();

    void done(int result) override;

private:
    QWidget* mainWindow;
};

} // namespace korv
