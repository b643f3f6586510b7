#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

// Stands between the files of an input that holds several files, in the inputs and in the seeds.
inline const QByteArray FileBreak = QByteArrayLiteral("\n--next-file--\n");

// The input as `count` files: the parts between the breaks, the last one holding the rest and the
// missing ones empty.
std::vector<QByteArray> splitFiles(const std::uint8_t* data, std::size_t size, int count);

// The files joined with the break between them, as splitFiles reads them.
QByteArray joinFiles(const std::vector<QByteArray>& files);

// A path named `name` in a folder of this process that goes when the process ends.
QString scratchPath(const QString& name);

// Creates or replaces the file with the bytes; aborts when it cannot, since the target would
// then test nothing.
void writeFile(const QString& path, const QByteArray& bytes);

// Ends the process with the message, which libFuzzer reports as a crash with its input.
[[noreturn]] void fail(const char* message);

} // namespace fuzz
