/*
 * Turns load-case combinations into the CR LF text file and back: Bytes builds the text, Write
 * hands it to writeWholeFile, and Read parses it line by line with TextFileReader.
 */
#include "project/CombinationFile.h"

#include "platform/Error.h"
#include "platform/TextFileReader.h"
#include "platform/WholeFile.h"
#include "platform/Windows1252.h"

namespace CombinationFile {

QByteArray Bytes(const Combinations& combinations) {
    // The count line comes first, then every factor of every combination, each encoded to
    // Windows-1252 on its own line.
    QByteArray text = QByteArray::number(combinations.size()) + "\r\n";
    for (const QStringList& factors : combinations)
        for (const QString& factor : factors)
            text += korv::toWindows1252(factor) + "\r\n";
    return text;
}

void Write(const QString& fileName, const Combinations& combinations) {
    korv::writeWholeFile(fileName, Bytes(combinations), "File access denied");
}

Combinations Read(const QString& fileName) {
    korv::TextFileReader reader(fileName);
    const int count = reader.readInteger();
    if (count < 1 || count > LoadCases::MaxCombinations)
        throw korv::Error(QString("O arquivo %1 tem %2 combinações; o número de combinações vai de "
                                  "1 a %3.")
                              .arg(fileName)
                              .arg(count)
                              .arg(LoadCases::MaxCombinations));
    // Moves past the rest of the count line, so the first factor is read from the line after it.
    reader.skipLine();
    // Combinations(count) makes count empty factor lists, which the loop fills in place.
    Combinations combinations(count);
    for (QStringList& factors : combinations)
        for (int j = 0; j < LoadCases::FactorsPerCombination; ++j)
            factors.append(reader.readLine());
    return combinations;
}

} // namespace CombinationFile
