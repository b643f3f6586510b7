#include "platform/ValueStream.h"

#include "platform/Error.h"
#include "platform/Windows1252.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr char Signature[4] = {'T', 'P', 'F', '0'};
constexpr qsizetype BufferSize = 255;
constexpr qint64 ReadChunk = 64 * 1024;

Q_NORETURN void invalidValue() {
    throw korv::Error("Invalid property value");
}

// --- 80-bit extended <-> 64-bit double, by hand so that no compiler or FPU mode is involved.

constexpr quint64 ExplicitOne = quint64(1) << 63;
constexpr quint64 FractionMask = (quint64(1) << 52) - 1;
constexpr int ExtendedBias = 16383;
constexpr int DoubleBias = 1023;

struct Extended {
    quint64 significand = 0; // with the explicit integer bit
    quint16 signExponent = 0;
};

// Every double is exactly representable in the extended format: the exponent range is wider
// and the significand longer, and subnormal doubles become normal extended numbers. NaN
// payloads are kept bit for bit so that a value read back is the value written.
Extended widen(double value) {
    const quint64 bits = std::bit_cast<quint64>(value);
    const quint16 sign = quint16((bits >> 63) << 15);
    const int exponent = int((bits >> 52) & 0x7FF);
    const quint64 fraction = bits & FractionMask;
    if (exponent == 0x7FF)
        return {ExplicitOne | (fraction << 11), quint16(sign | 0x7FFF)};
    if (exponent == 0 && fraction == 0)
        return {0, sign};
    if (exponent == 0) {
        const int shift = std::countl_zero(fraction);
        return {fraction << shift, quint16(sign | (ExtendedBias + 63 - 1074 - shift))};
    }
    return {ExplicitOne | (fraction << 11), quint16(sign | (exponent - DoubleBias + ExtendedBias))};
}

// Rounds significand * 2^power to the nearest double, ties to even.
quint64 roundToDouble(quint64 significand, int power) {
    const int shift = std::countl_zero(significand);
    significand <<= shift;
    power -= shift;
    int exponent = power + 63; // the value lies in [2^exponent, 2^(exponent + 1))
    if (exponent > 1023)
        return quint64(0x7FF) << 52;
    if (exponent >= -1022) {
        quint64 kept = significand >> 11;
        const quint64 rest = significand & 0x7FF;
        if (rest > 0x400 || (rest == 0x400 && (kept & 1)))
            ++kept;
        if (kept >> 53) {
            kept >>= 1;
            ++exponent;
        }
        if (exponent > 1023)
            return quint64(0x7FF) << 52;
        return (quint64(exponent + DoubleBias) << 52) | (kept & FractionMask);
    }
    // Below the normal range: count in units of the smallest subnormal, 2^-1074.
    const int drop = -(power + 1074);
    if (drop > 64)
        return 0;
    const quint64 kept = drop == 64 ? 0 : significand >> drop;
    const quint64 rest = drop == 64 ? significand : significand & ((quint64(1) << drop) - 1);
    const quint64 half = quint64(1) << (drop - 1);
    // A carry out of the subnormal range lands exactly on the smallest normal number.
    return kept + ((rest > half || (rest == half && (kept & 1))) ? 1 : 0);
}

double narrow(const Extended& value) {
    const quint64 sign = quint64(value.signExponent >> 15) << 63;
    const int exponent = value.signExponent & 0x7FFF;
    const quint64 significand = value.significand;
    if (exponent == 0x7FFF) {
        if ((significand & ~ExplicitOne) == 0)
            return std::bit_cast<double>(sign | (quint64(0x7FF) << 52));
        quint64 fraction = (significand >> 11) & FractionMask;
        if (fraction == 0) // a payload only in the dropped bits must still read as a NaN
            fraction = quint64(1) << 51;
        return std::bit_cast<double>(sign | (quint64(0x7FF) << 52) | fraction);
    }
    if (significand == 0)
        return std::bit_cast<double>(sign);
    // Extended denormals share the exponent of the smallest normal number.
    const int power = (exponent == 0 ? 1 : exponent) - ExtendedBias - 63;
    return std::bit_cast<double>(sign | roundToDouble(significand, power));
}

template <typename T> QByteArray toLittleEndian(T value) {
    value = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

// ---------------------------------------------------------------------------------- TWriter

TWriter::TWriter(QIODevice& stream) : device(stream) {
    buffer.reserve(BufferSize);
}

TWriter::~TWriter() {
    try {
        FlushBuffer();
    } catch (const korv::Error&) {
        // The error that ended the writing is already on its way; this one adds nothing.
    }
}

void TWriter::FlushBuffer() {
    if (buffer.isEmpty())
        return;
    const QByteArray pending = std::exchange(buffer, QByteArray());
    if (device.write(pending) != pending.size())
        throw korv::Error("Stream write error");
}

void TWriter::write(const char* data, qsizetype size) {
    while (size > 0) {
        const qsizetype part = std::min(size, BufferSize - buffer.size());
        buffer.append(data, part);
        data += part;
        size -= part;
        if (buffer.size() == BufferSize)
            FlushBuffer();
    }
}

void TWriter::writeTag(ValueTag tag) {
    const char byte = char(tag);
    write(&byte, 1);
}

void TWriter::writeLength(quint32 length) {
    write(toLittleEndian(length));
}

void TWriter::WriteSignature() {
    write(Signature, sizeof Signature);
}

void TWriter::WriteListBegin() {
    writeTag(ValueTag::List);
}

void TWriter::WriteListEnd() {
    writeTag(ValueTag::Null);
}

void TWriter::WriteInteger(qint32 value) {
    if (value >= -128 && value <= 127) {
        writeTag(ValueTag::Int8);
        write(toLittleEndian(qint8(value)));
    } else if (value >= -32768 && value <= 32767) {
        writeTag(ValueTag::Int16);
        write(toLittleEndian(qint16(value)));
    } else {
        writeTag(ValueTag::Int32);
        write(toLittleEndian(value));
    }
}

void TWriter::WriteFloat(double value) {
    const Extended extended = widen(value);
    writeTag(ValueTag::Extended);
    write(toLittleEndian(extended.significand));
    write(toLittleEndian(extended.signExponent));
}

void TWriter::WriteSingle(float value) {
    writeTag(ValueTag::Single);
    write(toLittleEndian(std::bit_cast<quint32>(value)));
}

void TWriter::WriteString(const QString& value) {
    const QByteArray own = korv::toWindows1252(value);
    const QByteArray utf8 = korv::fromWindows1252(own).toUtf8();
    if (utf8 != own) {
        writeTag(ValueTag::Utf8String);
        writeLength(quint32(utf8.size()));
        write(utf8);
    } else if (own.size() <= 255) {
        writeTag(ValueTag::String);
        write(toLittleEndian(quint8(own.size())));
        write(own);
    } else {
        writeTag(ValueTag::LString);
        writeLength(quint32(own.size()));
        write(own);
    }
}

// ---------------------------------------------------------------------------------- TReader

TReader::TReader(QIODevice& stream) : device(stream) {}

QByteArray TReader::read(quint64 size) {
    // Read in chunks: a damaged length must end in a read error, not in a huge allocation.
    QByteArray bytes;
    while (quint64(bytes.size()) < size) {
        const qsizetype done = bytes.size();
        const qint64 part = qint64(std::min<quint64>(size - quint64(done), ReadChunk));
        bytes.resize(done + part);
        readInto(bytes.data() + done, part);
    }
    return bytes;
}

void TReader::readInto(char* into, qint64 size) {
    if (device.read(into, size) != size)
        throw korv::Error("Stream read error");
}

// Fixed-size values are read straight into place: a large model file holds millions of them.
template <typename T> T TReader::readLittleEndian() {
    T value;
    readInto(reinterpret_cast<char*>(&value), sizeof value);
    return qFromLittleEndian(value);
}

ValueTag TReader::readTag() {
    return ValueTag(readLittleEndian<quint8>());
}

ValueTag TReader::peekTag() {
    char byte = 0;
    if (device.peek(&byte, 1) != 1)
        throw korv::Error("Stream read error");
    return ValueTag(quint8(byte));
}

quint32 TReader::readLength() {
    return readLittleEndian<quint32>();
}

bool TReader::isInteger(ValueTag tag) {
    return tag == ValueTag::Int8 || tag == ValueTag::Int16 || tag == ValueTag::Int32;
}

qint32 TReader::readIntegerPayload(ValueTag tag) {
    switch (tag) {
    case ValueTag::Int8:
        return readLittleEndian<qint8>();
    case ValueTag::Int16:
        return readLittleEndian<qint16>();
    case ValueTag::Int32:
        return readLittleEndian<qint32>();
    default:
        invalidValue();
    }
}

void TReader::ReadSignature() {
    if (read(sizeof Signature) != QByteArray(Signature, sizeof Signature))
        throw korv::Error("Invalid stream format");
}

void TReader::ReadListBegin() {
    if (readTag() != ValueTag::List)
        invalidValue();
}

bool TReader::EndOfList() {
    return peekTag() == ValueTag::Null;
}

void TReader::ReadListEnd() {
    if (readTag() != ValueTag::Null)
        invalidValue();
}

qint32 TReader::ReadInteger() {
    return readIntegerPayload(readTag());
}

double TReader::ReadFloat() {
    const ValueTag tag = readTag();
    if (isInteger(tag))
        return readIntegerPayload(tag);
    if (tag != ValueTag::Extended)
        invalidValue();
    Extended value;
    value.significand = readLittleEndian<quint64>();
    value.signExponent = readLittleEndian<quint16>();
    return narrow(value);
}

float TReader::ReadSingle() {
    const ValueTag tag = readTag();
    if (isInteger(tag))
        return float(readIntegerPayload(tag));
    if (tag != ValueTag::Single)
        invalidValue();
    return std::bit_cast<float>(readLittleEndian<quint32>());
}

QString TReader::ReadString() {
    // Decoded texts pass through the code page so that every string in memory is one that the
    // code page can hold, whatever the file carried.
    switch (readTag()) {
    case ValueTag::String:
        return korv::fromWindows1252(read(readLittleEndian<quint8>()));
    case ValueTag::LString:
        return korv::fromWindows1252(read(readLength()));
    case ValueTag::Utf8String:
        return korv::fromWindows1252(korv::toWindows1252(QString::fromUtf8(read(readLength()))));
    case ValueTag::WString: {
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        const QString text = utf16(read(quint64(readLength()) * 2));
        return korv::fromWindows1252(korv::toWindows1252(text));
    }
    default:
        invalidValue();
    }
}
