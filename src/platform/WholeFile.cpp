#include "platform/WholeFile.h"

#include "platform/Error.h"

#include <QFile>

namespace korv {

void writeWholeFile(const QString& fileName, const QByteArray& bytes, const QString& failure) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw Error(failure);
}

} // namespace korv
