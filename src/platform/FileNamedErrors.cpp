/*
 * Appends the file name after a CR, unless the message already contains it.
 */
#include "platform/FileNamedErrors.h"

namespace korv {

QString NamingFile(const QString& message, const QString& fileName) {
    if (message.contains(fileName))
        return message;
    return message + "\rArquivo: " + fileName;
}

} // namespace korv
