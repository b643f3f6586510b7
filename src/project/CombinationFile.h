#pragma once

#include "model/LoadCases.h"

#include <QByteArray>
#include <QString>

// The combination file: the number of combinations N on the first line, then for each combination
// its 21 factor texts, one a line, exactly as they stand in the table; Windows-1252, CR LF.
namespace CombinationFile {

// Each combination is its 21 factor texts.
using Combinations = LoadCases::Combinations;

// The bytes of the file.
QByteArray Bytes(const Combinations& combinations);

// Creates or replaces the file whole (writeWholeFile). Throws Error "File access denied" when it
// cannot be written.
void Write(const QString& fileName, const Combinations& combinations);

// Reads every combination; lines missing at the end of the file read as empty factors. Throws the
// text reader's errors ("File not found", "Invalid numeric input" for a first line that is not a
// number) and refuses a count outside 1 to 20, which the combination table cannot show.
Combinations Read(const QString& fileName);

} // namespace CombinationFile
