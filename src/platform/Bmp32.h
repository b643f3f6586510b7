#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace korv {

// Writes `image` as a Windows bitmap file with 32 bits per pixel: a 14-byte file header, a
// 40-byte information header (uncompressed, no palette, no resolution), then the rows from the
// bottom up, each pixel as blue, green, red and alpha bytes. An opaque image has alpha 255.
// Creates or replaces the file; throws Error "Cannot create file <fileName>" when it cannot be
// written.
void writeBmp32(const QImage& image, const QString& fileName);

// The bytes of that file.
QByteArray bmp32Bytes(const QImage& image);

} // namespace korv
