#pragma once

#include <QIcon>
#include <QString>

// The pictures of the tool bar buttons, drawn by the program.
namespace ToolIcons {

enum class Picture { New, Open, Save, PrintSetup, ImportDxf, Process, EditStructure, Report, Exit };

QIcon Icon(Picture picture);
// A short text drawn as a picture, for the display kinds ("Dx", "N", ...).
QIcon Glyph(const QString& text);

} // namespace ToolIcons
