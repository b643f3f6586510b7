#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace korv {

// The open and save dialogs. Tests replace the handler to answer a dialog with a file name or a
// cancel.

enum class FileDialogMode { Open, Save };

struct FileDialogOptions {
    // Pairs of description and pattern separated by "|": "Arquivo DXF|*.dxf".
    QString filter;
    // Added with a "." to a chosen name that has no extension; empty for none.
    QString defaultSuffix;
};

// Shows one dialog and returns the chosen file name, or nothing when it was cancelled.
using FileDialogHandler =
    std::function<std::optional<QString>(FileDialogMode mode, const FileDialogOptions& options)>;

// Installs `handler` (an empty one restores the real dialogs) and returns the one it replaces.
FileDialogHandler setFileDialogHandler(FileDialogHandler handler);

std::optional<QString> askOpenFileName(const FileDialogOptions& options);
// Saving over an existing file is not questioned.
std::optional<QString> askSaveFileName(const FileDialogOptions& options);

} // namespace korv
