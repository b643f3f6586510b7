#pragma once

#include <QImage>
#include <QString>

namespace korv::scene {

// Reads a picture file once and hands out shared copies while the file stays unchanged, so that
// thousands of planes with the same texture cost one decoding. A file that has gone or cannot be
// decoded fails with "Could not open file: %s" every time it is asked for.
QImage loadTextureFile(const QString& path);

} // namespace korv::scene
