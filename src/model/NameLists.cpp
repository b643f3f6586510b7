/*
 * Stores a name list as its 32-bit count, then each name, and reads it back the same way; a count
 * below 1 reads as an empty list.
 */
#include "model/NameLists.h"

#include "platform/ValueStream.h"

void WriteNameList(TWriter& writer, const QStringList& names) {
    writer.WriteInteger(qint32(names.size()));
    for (const QString& name : names)
        writer.WriteString(name);
}

QStringList ReadNameList(TReader& reader) {
    QStringList names;
    for (qint32 count = reader.ReadInteger(); count > 0; --count)
        names.append(reader.ReadString());
    return names;
}
