#include "platform/Bmp32.h"

#include "platform/WholeFile.h"

#include <QtEndian>

namespace korv {

namespace {

constexpr quint32 FileHeaderSize = 14;
constexpr quint32 InfoHeaderSize = 40;

void put16(QByteArray& bytes, quint16 value) {
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof little);
}

void put32(QByteArray& bytes, quint32 value) {
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof little);
}

} // namespace

QByteArray bmp32Bytes(const QImage& image) {
    // ARGB32 keeps an alpha channel the caller gave and makes that of an opaque image 255.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<quint32>(pixels.width());
    const auto height = static_cast<quint32>(pixels.height());
    const quint32 imageSize = width * height * 4;
    const quint32 offset = FileHeaderSize + InfoHeaderSize;

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(offset + imageSize));
    bytes.append("BM", 2);
    put32(bytes, offset + imageSize);
    put32(bytes, 0); // reserved
    put32(bytes, offset);

    put32(bytes, InfoHeaderSize);
    put32(bytes, width);
    put32(bytes, height); // positive: bottom-up rows
    put16(bytes, 1);      // planes
    put16(bytes, 32);     // bits per pixel
    put32(bytes, 0);      // uncompressed
    put32(bytes, imageSize);
    put32(bytes, 0); // horizontal resolution
    put32(bytes, 0); // vertical resolution
    put32(bytes, 0); // colours used
    put32(bytes, 0); // important colours

    for (int row = pixels.height() - 1; row >= 0; --row) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        for (quint32 column = 0; column < width; ++column)
            put32(bytes, line[column]); // 0xAARRGGBB little-endian: blue, green, red, alpha
    }
    return bytes;
}

void writeBmp32(const QImage& image, const QString& fileName) {
    writeWholeFile(fileName, bmp32Bytes(image), QString("Cannot create file %1").arg(fileName));
}

} // namespace korv
