#pragma once

#include "platform/ValueStream.h"

#include <QBuffer>
#include <functional>

// The bytes that a write produces.
inline QByteArray written(const std::function<void(TWriter&)>& write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(buffer);
        write(writer);
    }
    return buffer.data();
}

// Runs a read over bytes.
inline void readBytes(const QByteArray& bytes, const std::function<void(TReader&)>& read) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(buffer);
    read(reader);
}
