/*
 * With no slash, lastIndexOf gives -1: the folder comes out empty and the whole name is the file.
 */
#include "project/ProjectNames.h"

ProjectNames ProjectNamesOf(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString file = fileName.mid(slash + 1);
    const qsizetype dot = file.indexOf(QLatin1Char('.'));
    return {fileName.left(slash + 1), dot < 0 ? file : file.left(dot)};
}
