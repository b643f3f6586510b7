#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QIODevice;

// The typed value stream of the model list files. Every value is a tag byte followed by its
// payload, little-endian; the format is fixed byte for byte so that files move between
// installations unchanged.
enum class ValueTag : quint8 {
    Null = 0x00, // list end
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    String = 0x06,
    LString = 0x0C,
    Single = 0x0F,
    WString = 0x12,
    Utf8String = 0x14,
};

// Appends values to an output device. Strings are texts of the Windows-1252 code page; a
// string that is not plain ASCII is stored as UTF-8. Doubles are widened exactly to the 80-bit
// extended format. Write failures raise "Stream write error".
class TWriter {
public:
    explicit TWriter(QIODevice& stream);
    // Writes out what is still buffered, so that an interrupted file keeps what was written.
    ~TWriter();
    TWriter(const TWriter&) = delete;
    TWriter& operator=(const TWriter&) = delete;

    void WriteSignature();
    void WriteListBegin();
    void WriteListEnd();
    void WriteInteger(qint32 value);
    void WriteFloat(double value);
    void WriteSingle(float value);
    void WriteString(const QString& value);
    void FlushBuffer();

private:
    void writeTag(ValueTag tag);
    void write(const char* data, qsizetype size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    void writeLength(quint32 length);

    QIODevice& device;
    QByteArray buffer;
};

// Consumes values from an input device. A value of a kind the operation does not accept raises
// "Invalid property value"; a device that ends too early raises "Stream read error".
class TReader {
public:
    explicit TReader(QIODevice& stream);
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;

    void ReadSignature();
    void ReadListBegin();
    bool EndOfList();
    void ReadListEnd();
    qint32 ReadInteger();
    double ReadFloat();
    float ReadSingle();
    QString ReadString();

private:
    ValueTag readTag();
    ValueTag peekTag();
    QByteArray read(quint64 size);
    void readInto(char* into, qint64 size);
    template <typename T> T readLittleEndian();
    quint32 readLength();
    qint32 readIntegerPayload(ValueTag tag);
    static bool isInteger(ValueTag tag);

    QIODevice& device;
};
