#pragma once

#include <QByteArray>
#include <QString>

namespace korv {

// An INI file read and written one key at a time, with the rules of the Windows private-profile
// functions: section and key names match without regard to case, blanks around a value are
// dropped when it is read, a value in matching quotes loses them, and at most 2047 characters come
// back. Writing a key rewrites only that key's line (or adds it), keeping every other line of the
// file as it was. The file is Windows-1252 and new lines end in CR LF.
// The file is read once, when the object is made (a missing file reads as empty); keys are
// written into the text held, and the caller writes `bytes()` to the file, so that the file is
// replaced whole or not at all.
class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& fileName() const { return path; }
    // False when the file exists but could not be read: every key then reads as its default.
    bool readable() const { return !unreadable; }

    // `defaultValue` when the file, the section or the key is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    // The text with every key written so far. Throws Error "Unable to write to <file name>" when
    // the file exists but could not be read: writing it would lose its other keys.
    QByteArray bytes() const;

private:
    QString path;
    QString content;
    bool unreadable = false;
};

// What reading gives back of `value` once written: the text without the blanks around it or the
// quotes that match around it, and at most 2047 characters of it.
QString iniValueAsRead(const QString& value);

} // namespace korv
