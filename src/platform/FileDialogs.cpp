/*
 * Every request for a file name goes through ask(): an installed handler answers it when there is
 * one, otherwise a real QFileDialog is shown, and either way a chosen name without an extension
 * gets the default suffix. The handler sits in one static slot, and setFileDialogHandler swaps it
 * and hands back the old one.
 */
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace korv {

namespace {

// "Arquivo DXF|*.dxf" becomes "Arquivo DXF (*.dxf)", one filter per pair.
QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read two at a time, so a last description with no pattern after it is dropped:
    // "A|*.a;*.b" gives "A (*.a *.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';')).join(QLatin1Char(' '));
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        // A description that already ends in its patterns, as in "DXF (*.dxf)|*.dxf", is kept as
        // it is, so the patterns are not shown twice.
        filters.append(description.endsWith(shown) ? description : description + ' ' + shown);
    }
    return filters;
}

std::optional<QString> showRealDialog(FileDialogMode mode, const FileDialogOptions& options) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(mode == FileDialogMode::Open ? QFileDialog::AcceptOpen
                                                      : QFileDialog::AcceptSave);
    dialog.setFileMode(mode == FileDialogMode::Open ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(nameFilters(options.filter));
    // Its owner is often disabled while it is up (a tool dialog is open).
    dialog.setEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

FileDialogHandler& currentHandler() {
    static FileDialogHandler handler;
    return handler;
}

std::optional<QString> ask(FileDialogMode mode, const FileDialogOptions& options) {
    const FileDialogHandler& handler = currentHandler();
    // The default suffix is added to a handler's answer as well, so tests get the name the real
    // dialog would yield.
    std::optional<QString> name = handler ? handler(mode, options) : showRealDialog(mode, options);
    if (name && !options.defaultSuffix.isEmpty() && QFileInfo(*name).suffix().isEmpty())
        *name += QLatin1Char('.') + options.defaultSuffix;
    return name;
}

} // namespace

FileDialogHandler setFileDialogHandler(FileDialogHandler handler) {
    return std::exchange(currentHandler(), std::move(handler));
}

std::optional<QString> askOpenFileName(const FileDialogOptions& options) {
    return ask(FileDialogMode::Open, options);
}

std::optional<QString> askSaveFileName(const FileDialogOptions& options) {
    return ask(FileDialogMode::Save, options);
}

} // namespace korv
