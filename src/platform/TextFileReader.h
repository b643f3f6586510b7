#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <memory>
#include <string_view>

namespace korv {

// Reads a text file with the program's one set of rules: a line ends at a carriage return or a
// line feed, and moving to the next line skips past the next line feed, so CR LF and LF files read
// alike. A number skips every character of code 32 or less (blanks, tabs, line ends) and takes the
// characters up to the next such character, with "." as the decimal point. Past the end a line
// reads as empty text and a number as 0; a token that is no number throws Error
// "Invalid numeric input". The whole file is taken at once (mapped into memory where the system
// allows it) and scanned as bytes.
class TextFileReader {
public:
    // Throws Error "File not found" for a missing file and "File access denied" for one that
    // cannot be read.
    explicit TextFileReader(const QString& fileName);
    // Reads text held in memory.
    explicit TextFileReader(QByteArray content);

    bool atEnd() const { return position >= data.size(); }
    // Nothing but characters of code 32 or less is left, so a number read now is the 0 of the end.
    bool onlyBlanksLeft() const;
    // The bytes from the current position to the end of the file.
    qsizetype bytesLeft() const { return data.size() - position; }

    // Back to the first byte, to read the file again.
    void restart() { position = 0; }
    // The offset of the next byte to read, and a move to another one (the end at most).
    qsizetype offset() const { return position; }
    void seek(qsizetype offset) { position = std::min(offset, data.size()); }
    // The file's bytes, shared: another reader made from them reads the same file without a copy,
    // on another thread too, for as long as this one lives.
    const QByteArray& bytes() const { return data; }

    // The rest of the current line, without its end, decoded from Windows-1252; then the reader
    // moves past the next line feed.
    QString readLine();
    // Moves past the next line feed.
    void skipLine();
    // The next character, line ends included; '\0' past the end.
    char readChar();

    double readReal();
    int readInteger();

private:
    std::string_view nextToken();
    std::string_view rest() const;

    std::unique_ptr<QFile> mapped; // open while `data` points into its mapping, so declared first
    QByteArray data;
    qsizetype position = 0;
};

} // namespace korv
