#pragma once

#include <QImage>
#include <QString>

namespace korv::scene {

// Reads a picture file once and hands out shared copies while the file stays unchanged, so that
// thousands of planes with the same texture cost one decoding. A file that has gone or cannot be
// decoded fails with "Could not open file: %s" every time it is asked for.
QImage loadTextureFile(const QString& path);

// While one of these lives, a picture file is looked at on the disk the first time it is asked
// for and then trusted as it was: a command that builds thousands of bars checks each picture
// once rather than once per plane.
class TextureFilesCheckedOnce {
public:
    TextureFilesCheckedOnce();
    ~TextureFilesCheckedOnce();
    TextureFilesCheckedOnce(const TextureFilesCheckedOnce&) = delete;
    TextureFilesCheckedOnce& operator=(const TextureFilesCheckedOnce&) = delete;
};

} // namespace korv::scene
