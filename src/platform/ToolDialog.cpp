#include "platform/ToolDialog.h"

namespace korv {

ToolDialog::ToolDialog(QWidget* mainWindow, Qt::WindowFlags flags)
    : QDialog(mainWindow, flags | Qt::WindowStaysOnTopHint), mainWindow(mainWindow) {}

void ToolDialog::openTool() {
    show();
    mainWindow->setEnabled(false);
    // A child window shares its parent's disabled state unless it is enabled by itself.
    setEnabled(true);
    raise();
    activateWindow();
}

void ToolDialog::done(int result) {
    QDialog::done(result);
    mainWindow->setEnabled(true);
    mainWindow->raise();
    mainWindow->activateWindow();
}

} // namespace korv
