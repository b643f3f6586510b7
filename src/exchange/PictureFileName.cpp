/*
 * Decides whether a chosen save name already has an extension by looking for a "." only in its
 * last path component.
 */
#include "exchange/PictureFileName.h"

#include <algorithm>

namespace korv {

namespace {

qsizetype lastFolderSeparator(const QString& name) {
    qsizetype last = -1;
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        last = std::max(last, name.lastIndexOf(separator));
    return last;
}

} // namespace

QString pictureFileName(const QString& chosenName) {
    const bool hasExtension =
        chosenName.indexOf(QLatin1Char('.'), lastFolderSeparator(chosenName) + 1) >= 0;
    return hasExtension ? chosenName : chosenName + QStringLiteral(".bmp");
}

} // namespace korv
