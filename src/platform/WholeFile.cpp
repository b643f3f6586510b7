/*
 * Wraps a one-entry FileBatch: the bytes are queued under the failure text, then committed.
 */
#include "platform/WholeFile.h"

#include "platform/FileBatch.h"

namespace korv {

void writeWholeFile(const QString& fileName, const QByteArray& bytes, const QString& failure) {
    FileBatch file;
    file.add(fileName, bytes, failure);
    file.commit();
}

} // namespace korv
