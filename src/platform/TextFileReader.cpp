/*
 * Loads a whole file into one QByteArray, a view of a memory mapping where possible or a copy
 * otherwise, and scans it by a byte offset. rest() gives the unread bytes; each reading method
 * looks at that view and moves `position` forward. readReal tries parsePlainReal first and falls
 * back to nextToken and parseReal. A number that fails throws Error, and the end of the data gives
 * empty text or 0.
 */
#include "platform/TextFileReader.h"

#include "platform/Error.h"
#include "platform/NumberParse.h"
#include "platform/Windows1252.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace korv {

namespace {

// Lambdas rather than functions, so that the scans over a large file inline them.
constexpr auto isSeparator = [](char c) { return static_cast<unsigned char>(c) <= 32; };
constexpr auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };

std::unique_ptr<QFile> openFile(const QString& fileName) {
    auto file = std::make_unique<QFile>(fileName);
    // Checking existence before opening gives a missing file its own message.
    if (!file->exists())
        throw Error(QStringLiteral("File not found"));
    if (!file->open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("File access denied"));
    return file;
}

// The file's bytes in place, without a copy, or a null array where it cannot be mapped (an empty
// file, a pipe, a file system without mappings).
QByteArray mappedBytes(QFile& file) {
    const qint64 size = file.size();
    // A size of 0 is never mapped, so an empty file goes through readAll and reads as empty data.
    uchar* bytes = size > 0 ? file.map(0, size) : nullptr;
    if (!bytes)
        return {};
    // fromRawData keeps no copy: the array is valid only while the QFile stays open with its
    // mapping, which is why the constructor keeps it in `mapped`.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), size);
}

QByteArray readBytes(QFile& file) {
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("File access denied"));
    return content;
}

template <typename T> T numberOrThrow(std::optional<T> value) {
    if (!value)
        throw Error(QStringLiteral("Invalid numeric input"));
    return *value;
}

} // namespace

TextFileReader::TextFileReader(const QString& fileName) : mapped(openFile(fileName)) {
    data = mappedBytes(*mapped);
    // A null array means no mapping was made; the bytes are then copied, and the file is closed,
    // as nothing points into it any more.
    if (data.isNull()) {
        data = readBytes(*mapped);
        mapped.reset();
    }
}

TextFileReader::TextFileReader(QByteArray content) : data(std::move(content)) {}

std::string_view TextFileReader::rest() const {
    return {data.constData() + position, static_cast<std::size_t>(data.size() - position)};
}

bool TextFileReader::onlyBlanksLeft() const {
    const std::string_view text = rest();
    return std::all_of(text.begin(), text.end(), isSeparator);
}

QString TextFileReader::readLine() {
    const std::string_view text = rest();
    const auto end = std::find_if(text.begin(), text.end(), isLineEnd);
    // The text stops at a CR or LF, but skipLine moves past the next LF: with CR LF the CR ends
    // the text and the LF is skipped; after a lone CR the rest up to the next LF is skipped too.
    const QString line = fromWindows1252(QByteArrayView(text.data(), end - text.begin()));
    skipLine();
    return line;
}

void TextFileReader::skipLine() {
    const qsizetype feed = data.indexOf('\n', position);
    // With no LF left the reader moves to the end.
    position = feed < 0 ? data.size() : feed + 1;
}

char TextFileReader::readChar() {
    // Past the end the position does not move.
    return atEnd() ? '\0' : data.at(position++);
}

std::string_view TextFileReader::nextToken() {
    const std::string_view text = rest();
    const auto first = std::find_if_not(text.begin(), text.end(), isSeparator);
    const auto last = std::find_if(first, text.end(), isSeparator);
    // Separators before the token are skipped along with it; with only separators left the token
    // is empty and the reader moves to the end.
    position += last - text.begin();
    return {first, last};
}

double TextFileReader::readReal() {
    const std::string_view text = rest();
    const auto first = std::find_if_not(text.begin(), text.end(), isSeparator);
    if (const std::optional<PlainReal> plain = parsePlainReal({first, text.end()})) {
        // Only the skipped separators and the number are passed; the separator after the number
        // stays for the next read.
        position += (first - text.begin()) + qsizetype(plain->length);
        return plain->value;
    }
    const std::string_view token = nextToken();
    // An empty token means only separators were left, which reads as 0.
    return token.empty() ? 0.0 : numberOrThrow(parseReal(token));
}

int TextFileReader::readInteger() {
    const std::string_view token = nextToken();
    // An empty token reads as 0, as for a real.
    return token.empty() ? 0 : numberOrThrow(parseInteger(token));
}

} // namespace korv
