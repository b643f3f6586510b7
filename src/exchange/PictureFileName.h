#pragma once

#include <QString>

namespace korv {

// The file name a viewport picture is saved under: the chosen name with ".bmp" appended when it
// has no extension, that is no "." after its last "/", "\" or ":"; otherwise the name as chosen,
// whatever its extension ("vista" -> "vista.bmp", "vista.png" and "vista." unchanged).
QString pictureFileName(const QString& chosenName);

} // namespace korv
