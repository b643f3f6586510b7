#pragma once

#include <QString>

namespace korv {

// An INI file read and written one key at a time, with the rules of the Windows private-profile
// functions: section and key names match without regard to case, blanks around a value are
// dropped when it is read, a value in matching quotes loses them, and at most 2047 characters come
// back. Writing a key rewrites only that key's line (or adds it), keeping every other line of the
// file as it was; a missing file is created. The file is Windows-1252 and new lines end in CR LF.
// Nothing is cached: every call reads the file afresh.
class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& fileName() const { return path; }

    // `defaultValue` when the file, the section or the key is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Throws Error "Unable to write to <file name>" when the file cannot be written.
    void writeString(const QString& section, const QString& key, const QString& value);

private:
    QString path;
};

} // namespace korv
