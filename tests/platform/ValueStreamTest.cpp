/*
 * Checks TWriter and TReader, which write and read tagged values over a QIODevice. Each value is a
 * tag byte followed by its payload. Integers take the smallest width that holds them, doubles are
 * widened exactly to a ten-byte extended form and rounded back to the nearest double on reading,
 * singles are kept as four bytes, and strings take a short, long or UTF-8 form chosen by length
 * and content. Framing calls write and check a signature and list markers, and every mismatch or
 * short read throws korv::Error with one of a few fixed messages. The helpers run a writer or
 * reader over an in-memory QBuffer so exact bytes can be compared.
 */
#include "platform/ValueStream.h"
#include "platform/Error.h"

#include <QBuffer>
#include <QFile>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The writer is destroyed in its own scope before the buffer's bytes are taken.
// AFullDeviceIsAWriteError needs FlushBuffer to force the write, so bytes can stay in the writer
// until then.
QByteArray written(const std::function<void(TWriter&)>& write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(buffer);
        write(writer);
    }
    return buffer.data();
}

// Runs a read over the given bytes; the reader is handed over open at the first byte.
template <typename F> auto readFrom(const QByteArray& bytes, F read) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(buffer);
    return read(reader);
}

// Returns the message of the first korv::Error the read throws, or "no error" if it finishes;
// other exceptions pass on.
QString readError(const QByteArray& bytes, const std::function<void(TReader&)>& read) {
    try {
        readFrom(bytes, [&](TReader& r) {
            read(r);
            return 0;
        });
    } catch (const korv::Error& e) {
        return e.message();
    }
    return "no error";
}

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

quint64 bits(double value) {
    return std::bit_cast<quint64>(value);
}

// An extended value as it stands in the file: tag, significand, sign and exponent.
QByteArray extended(quint64 significand, quint16 signExponent) {
    // The layout as the tests build it: tag 0x05, eight significand bytes low byte first, then the
    // 16-bit sign and exponent, also low byte first.
    QByteArray bytes(1, char(0x05));
    for (int i = 0; i < 8; ++i)
        bytes.append(char(significand >> (8 * i)));
    bytes.append(char(signExponent & 0xFF)).append(char(signExponent >> 8));
    return bytes;
}

// Range decides the width: -128 to 127 takes one byte, -32768 to 32767 two, anything else four,
// written low byte first. For example, 128 gives 03 then 80 00.
TEST(ValueStreamTest, IntegersTakeTheSmallestKind) {
    const struct {
        qint32 value;
        const char* bytes;
    } cases[] = {
        {0, "0200"},
        {127, "027f"},
        {-128, "0280"},
        {128, "038000"},
        {-129, "037fff"},
        {32767, "03ff7f"},
        {-32768, "030080"},
        {32768, "0400800000"},
        {-32769, "04ff7fffff"},
        {2147483647, "04ffffff7f"},
        {-2147483647 - 1, "0400000080"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = written([&](TWriter& w) { w.WriteInteger(c.value); });
        EXPECT_EQ(bytes, hex(c.bytes)) << c.value;
        // Each written value must also read back unchanged.
        EXPECT_EQ(readFrom(bytes, [](TReader& r) { return r.ReadInteger(); }), c.value);
    }
}

TEST(ValueStreamTest, DoublesAreWidenedExactlyToTheExtendedFormat) {
    const double smallestSubnormal = std::numeric_limits<double>::denorm_min();
    const struct {
        // The significand keeps an explicit leading bit, so 1.0 has 0x8000000000000000 with
        // exponent 16383. The 52 fraction bits sit at the top, so the low 11 bits are zero (0.1
        // ends in ...D000). The sign is the top bit of the last field (0x8000 for -0.0).
        // Infinities take the all-ones exponent.
        double value;
        QByteArray bytes;
    } cases[] = {
        {1.0, hex("050000000000000080ff3f")},
        {0.0, extended(0, 0)},
        {-0.0, extended(0, 0x8000)},
        {10.0, hex("0500000000000000a00240")},
        {0.1, extended(0xCCCCCCCCCCCCD000, 0x3FFB)},
        {-2.5, extended(0xA000000000000000, 0xC000)},
        {smallestSubnormal, extended(0x8000000000000000, 16383 - 1074)},
        {std::numeric_limits<double>::min(), extended(0x8000000000000000, 16383 - 1022)},
        {std::numeric_limits<double>::max(), extended(0xFFFFFFFFFFFFF800, 16383 + 1023)},
        {std::numeric_limits<double>::infinity(), extended(0x8000000000000000, 0x7FFF)},
        {-std::numeric_limits<double>::infinity(), extended(0x8000000000000000, 0xFFFF)},
        // A subnormal with several bits is normalised: 3 * 2^-1074.
        {3 * smallestSubnormal, extended(0xC000000000000000, 16383 - 1073)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written([&](TWriter& w) { w.WriteFloat(c.value); }), c.bytes) << c.value;
}

TEST(ValueStreamTest, DoublesComeBackBitForBit) {
    // Every double fits the extended form, so the round trip must be exact. The list includes both
    // zeros, subnormals, the range ends, infinities and NaNs with a sign, a payload or the
    // signalling form.
    const double values[] = {
        0.1,
        -0.0,
        0.0,
        1e-300,
        1e300,
        -1e300,
        1.0 / 3,
        2.0e11,
        7.85e-6,
        -273.15,
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        std::bit_cast<double>(quint64(0x000FFFFFFFFFFFFF)), // largest subnormal
        std::bit_cast<double>(quint64(0x0008000000000001)),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        std::bit_cast<double>(quint64(0xFFF8000000000000)), // negative quiet NaN
        std::bit_cast<double>(quint64(0x7FF0000000000001)), // signalling NaN with a payload
        std::bit_cast<double>(quint64(0x7FFABCDEF0123456)),
    };
    for (double value : values) {
        const QByteArray bytes = written([&](TWriter& w) { w.WriteFloat(value); });
        const double back = readFrom(bytes, [](TReader& r) { return r.ReadFloat(); });
        // Compared as bits because NaN never equals itself and -0.0 equals 0.0.
        EXPECT_EQ(bits(back), bits(value)) << std::hex << bits(value);
    }
}

TEST(ValueStreamTest, ExtendedValuesRoundToTheNearestDouble) {
    // one is the exponent of 1.0; top is the explicit leading bit.
    const quint16 one = 16383;
    const quint64 top = 0x8000000000000000;
    const double tiny = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* what;
        QByteArray bytes;
        quint64 expected;
    } cases[] = {
        {"halfway below an even neighbour stays", extended(top | 0x400, one), bits(1.0)},
        {"just over halfway rounds up", extended(top | 0x401, one), bits(1.0) + 1},
        {"halfway above an odd neighbour rounds to even", extended(top | 0xC00, one),
         bits(1.0) + 2},
        {"below halfway rounds down", extended(top | 0x3FF, one), bits(1.0)},
        {"carry into the next power of two", extended(0xFFFFFFFFFFFFFC00, one), bits(2.0)},
        {"past the largest double", extended(0xFFFFFFFFFFFFFC00, one + 1023),
         bits(std::numeric_limits<double>::infinity())},
        {"far past the range", extended(top, 0x7FFE),
         bits(std::numeric_limits<double>::infinity())},
        {"negative overflow", extended(top, 0xFFFE),
         bits(-std::numeric_limits<double>::infinity())},
        {"half the smallest subnormal ties to zero", extended(top, one - 1075), 0},
        {"three quarters of it rounds up", extended(0xC000000000000000, one - 1075), 1},
        {"just over half rounds up", extended(top | 1, one - 1075), 1},
        {"1.5 subnormal units tie to 2", extended(0xC000000000000000, one - 1074), 2},
        {"largest subnormal rounds up to the smallest normal",
         extended(0xFFFFFFFFFFFFFFFF, one - 1023), bits(std::numeric_limits<double>::min())},
        {"far below the range", extended(top, 1), 0},
        {"negative underflow keeps its sign", extended(top, 0x8001), bits(-0.0)},
        {"extended denormal", extended(1, 0), 0},
        {"NaN with a payload only in dropped bits stays NaN", extended(top | 1, 0x7FFF),
         0x7FF8000000000000},
    };
    for (const auto& c : cases) {
        const double value = readFrom(c.bytes, [](TReader& r) { return r.ReadFloat(); });
        EXPECT_EQ(bits(value), c.expected) << c.what;
    }
    // An exact smallest subnormal reads back as itself; checked as a double rather than as bits.
    EXPECT_EQ(readFrom(extended(top, one - 1074), [](TReader& r) { return r.ReadFloat(); }), tiny);
}

TEST(ValueStreamTest, SinglesAreStoredAsTheyStand) {
    // A single is tag 0x0f and its four bytes low first: 1.5f is 0x3FC00000, written 00 00 c0 3f.
    EXPECT_EQ(written([](TWriter& w) { w.WriteSingle(1.5f); }), hex("0f0000c03f"));
    // Includes -0.0f and the subnormal 1e-45f; compared as bits.
    for (float value : {0.1f, -0.0f, 1e-45f, 3.4e38f}) {
        const QByteArray bytes = written([&](TWriter& w) { w.WriteSingle(value); });
        const float back = readFrom(bytes, [](TReader& r) { return r.ReadSingle(); });
        EXPECT_EQ(std::bit_cast<quint32>(back), std::bit_cast<quint32>(value));
    }
}

TEST(ValueStreamTest, FloatFieldsAcceptIntegerTags) {
    // Integer tags are accepted where a float is read. For ReadSingle, 2147483647 rounds to
    // 2147483648.0f because a float holds 24 significant bits.
    EXPECT_EQ(readFrom(hex("0205"), [](TReader& r) { return r.ReadFloat(); }), 5.0);
    EXPECT_EQ(readFrom(hex("03ff7f"), [](TReader& r) { return r.ReadFloat(); }), 32767.0);
    EXPECT_EQ(readFrom(hex("04ffffff7f"), [](TReader& r) { return r.ReadFloat(); }), 2147483647.0);
    EXPECT_EQ(readFrom(hex("02fb"), [](TReader& r) { return r.ReadSingle(); }), -5.0f);
    EXPECT_EQ(readFrom(hex("04ffffff7f"), [](TReader& r) { return r.ReadSingle(); }),
              2147483648.0f);
}

TEST(ValueStreamTest, StringsChooseTheirKindByLengthAndContent) {
    // 255 ASCII characters still fit the one-byte length; 256 switch to the four-byte form.
    const QString ascii255(255, 'a');
    const QString ascii256(256, 'b');
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"", hex("0600")},
        {"TNode", hex("0605") + "TNode"},
        {ascii255, hex("06ff") + ascii255.toLatin1()},
        {ascii256, hex("0c00010000") + ascii256.toLatin1()},
        {QString::fromUtf8("Aço"), hex("1404000000") + QString::fromUtf8("Aço").toUtf8()},
        {QString::fromUtf8("€"), hex("1403000000e282ac")},
        {QString(300, QChar(0xE9)), hex("1458020000") + QString(300, QChar(0xE9)).toUtf8()},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = written([&](TWriter& w) { w.WriteString(c.text); });
        EXPECT_EQ(bytes, c.bytes) << c.text.left(10).toStdString();
        EXPECT_EQ(readFrom(bytes, [](TReader& r) { return r.ReadString(); }), c.text);
    }
}

TEST(ValueStreamTest, StringsReadBackIntoTheCodePage) {
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"short string bytes are code page text", hex("060341e77e"), QString::fromUtf8("Aç~")},
        {"long string", hex("0c02000000809f"), QString::fromUtf8("€Ÿ")},
        {"UTF-16 string", hex("1202000000e7002000"), QString::fromUtf8("ç ")},
        {"a character the code page lacks", hex("1403000000e4b8ad"), "?"},
        {"malformed UTF-8", hex("1401000000ff"), "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readFrom(c.bytes, [](TReader& r) { return r.ReadString(); }), c.text) << c.what;
}

TEST(ValueStreamTest, FramingAndItsErrors) {
    // fromHex skips the blank, so the expected text is just the bytes written.
    EXPECT_EQ(written([](TWriter& w) {
                  w.WriteSignature();
                  w.WriteListBegin();
                  w.WriteListEnd();
              }),
              hex("5450463001 00"));
    readFrom(hex("545046300100"), [](TReader& r) {
        r.ReadSignature();
        r.ReadListBegin();
        EXPECT_TRUE(r.EndOfList());
        // EndOfList only looks at the next byte, so it can be asked again and ReadListEnd still
        // finds the marker.
        EXPECT_TRUE(r.EndOfList()); // looking does not consume
        r.ReadListEnd();
        return 0;
    });
    const struct {
        const char* what;
        QByteArray bytes;
        std::function<void(TReader&)> read;
        QString message;
    } cases[] = {
        {"wrong signature", "TPF1\x01", [](TReader& r) { r.ReadSignature(); },
         "Invalid stream format"},
        {"short signature", "TP", [](TReader& r) { r.ReadSignature(); }, "Stream read error"},
        {"wrong list begin", hex("02"), [](TReader& r) { r.ReadListBegin(); },
         "Invalid property value"},
        {"end of list at the end", "", [](TReader& r) { r.EndOfList(); }, "Stream read error"},
        {"list end that is not", hex("01"), [](TReader& r) { r.ReadListEnd(); },
         "Invalid property value"},
        {"integer from a float", hex("050000000000000080ff3f"), [](TReader& r) { r.ReadInteger(); },
         "Invalid property value"},
        {"float from a string", hex("0600"), [](TReader& r) { r.ReadFloat(); },
         "Invalid property value"},
        {"float from a single", hex("0f0000c03f"), [](TReader& r) { r.ReadFloat(); },
         "Invalid property value"},
        {"single from a float", hex("050000000000000080ff3f"), [](TReader& r) { r.ReadSingle(); },
         "Invalid property value"},
        {"string from an integer", hex("0201"), [](TReader& r) { r.ReadString(); },
         "Invalid property value"},
        {"unknown tag", hex("07"), [](TReader& r) { r.ReadString(); }, "Invalid property value"},
        {"truncated payload", hex("0400"), [](TReader& r) { r.ReadInteger(); },
         "Stream read error"},
        {"string length beyond the end", hex("0c ffffff7f 41"), [](TReader& r) { r.ReadString(); },
         "Stream read error"},
        {"UTF-16 count beyond the end", hex("12 ffffffff"), [](TReader& r) { r.ReadString(); },
         "Stream read error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readError(c.bytes, c.read), c.message) << c.what;
}

TEST(ValueStreamTest, LongRunsPassThroughTheBufferUnchanged) {
    QByteArray expected;
    const QByteArray bytes = written([&](TWriter& w) {
        // Each integer is also written through its own writer; the joined results must equal one
        // writer's output over 1000 values, so holding bytes in the writer never changes them.
        for (int i = 0; i < 1000; ++i) {
            w.WriteInteger(i);
            QBuffer one;
            one.open(QIODevice::WriteOnly);
            {
                TWriter single(one);
                single.WriteInteger(i);
            }
            expected += one.data();
        }
    });
    EXPECT_EQ(bytes, expected);
}

TEST(ValueStreamTest, AFullDeviceIsAWriteError) {
    // Every write to /dev/full fails for lack of space. Unbuffered makes QFile pass that failure
    // straight to the writer.
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QString message;
    try {
        // Constructor and calls sit inside one try, so an error thrown at any point, including
        // when the writer is destroyed, is caught.
        TWriter writer(full);
        writer.WriteSignature();
        writer.FlushBuffer();
    } catch (const korv::Error& e) {
        message = e.message();
    }
    EXPECT_EQ(message, "Stream write error");
}

} // namespace
