/*
 * Adds the file's name after a CR, unless the message already contains it.
 */
#include "project/FileNamedErrors.h"

QString NamingFile(const QString& message, const QString& fileName) {
    if (message.contains(fileName))
        return message;
    return message + "\rArquivo: " + fileName;
}
