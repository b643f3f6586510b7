/*
 * IniFile holds the whole file as one text, decoded from Windows-1252 once at construction. Each
 * read and write splits that text into IniText lines and finds the section and the key by name.
 * Names are trimmed and compared without regard to case. A write replaces only the key's own line
 * or inserts one new line, so every other byte, line ends included, is kept. bytes() encodes the
 * text back, but refuses for a file that existed and could not be read.
 */
#include "platform/IniFile.h"

#include "platform/Error.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QStringList>

#include <optional>

namespace korv {

namespace {

// A value read back is cut to this many characters; a write does not cut it.
constexpr qsizetype maxValueLength = 2047;

// The file as lines without their ends, and where each line starts and ends in the text, so that
// a write can replace one line and leave every other byte alone.
struct IniText {
    QString text;
    struct Line {
        qsizetype start;
        qsizetype end; // before the line's CR LF or LF
    };
    QList<Line> lines;

    explicit IniText(QString content) : text(std::move(content)) {
        qsizetype start = 0;
        // "a\r\nb" gives lines {0,1} and {3,4}. A last line without a line feed is still a line,
        // and a text that ends in "\n" gets no empty line after it.
        while (start < text.size()) {
            qsizetype feed = text.indexOf(QLatin1Char('\n'), start);
            const qsizetype next = feed < 0 ? text.size() : feed + 1;
            qsizetype end = feed < 0 ? text.size() : feed;
            if (end > start && text[end - 1] == QLatin1Char('\r'))
                --end;
            lines.append({start, end});
            start = next;
        }
    }

    QStringView line(qsizetype i) const {
        return QStringView(text).mid(lines[i].start, lines[i].end - lines[i].start);
    }
};

std::optional<QStringView> sectionName(QStringView line) {
    line = line.trimmed();
    if (!line.startsWith(QLatin1Char('[')))
        return std::nullopt;
    line = line.mid(1);
    const qsizetype close = line.indexOf(QLatin1Char(']'));
    // A header without its closing bracket still names a section: "[Geral" is "Geral". The name
    // inside the brackets is trimmed.
    return (close < 0 ? line : line.left(close)).trimmed();
}

struct KeyLine {
    QStringView key;
    QStringView value;
};

std::optional<KeyLine> keyLine(QStringView line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // A line that reads as a section header is never a key line, even when it holds an "=".
    if (equals < 0 || sectionName(line))
        return std::nullopt;
    return KeyLine{line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

bool sameName(QStringView a, const QString& b) {
    // Only `b` is trimmed here, because every caller passes an `a` that is trimmed already.
    return a.compare(QStringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}

// Lines [first, last) of a section's body.
struct SectionRange {
    qsizetype first;
    qsizetype last;
};

std::optional<SectionRange> findSection(const IniText& ini, const QString& section) {
    // The first section of the name wins, for reads and writes alike; a repeated section further
    // on is never seen.
    for (qsizetype i = 0; i < ini.lines.size(); ++i) {
        const auto name = sectionName(ini.line(i));
        if (!name || !sameName(*name, section))
            continue;
        qsizetype last = i + 1;
        while (last < ini.lines.size() && !sectionName(ini.line(last)))
            ++last;
        return SectionRange{i + 1, last};
    }
    return std::nullopt;
}

std::optional<qsizetype> findKey(const IniText& ini, SectionRange range, const QString& key) {
    // The first key of the name in the section wins; a repeated key is never read or changed.
    for (qsizetype i = range.first; i < range.last; ++i) {
        const auto entry = keyLine(ini.line(i));
        if (entry && sameName(entry->key, key))
            return i;
    }
    return std::nullopt;
}

QStringView withoutQuotes(QStringView value) {
    // Quotes go only when the same kind is at both ends: 'a' gives a, while "a' stays as it is.
    if (value.size() >= 2 &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// The file's text; nothing when it is missing or cannot be read.
std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromWindows1252(file.readAll());
}

// Where a new key goes: after the last line of the section that is not blank.
qsizetype insertionLine(const IniText& ini, SectionRange range) {
    // A body that is all blank gives range.first, so the key goes straight under the header. Blank
    // lines at the end of a section stay after the new key.
    qsizetype after = range.first;
    for (qsizetype i = range.first; i < range.last; ++i)
        if (!ini.line(i).trimmed().isEmpty())
            after = i + 1;
    return after;
}

QString editedText(const IniText& ini, const QString& section, const QString& key,
                   const QString& value) {
    const QString entry = key + QLatin1Char('=') + value;
    QString text = ini.text;
    const std::optional<SectionRange> range = findSection(ini, section);
    if (!range) {
        // A missing section is appended at the end with CR LF line ends, after a line end is added
        // to text that lacks one.
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
            text += QStringLiteral("\r\n");
        return text + QLatin1Char('[') + section + QStringLiteral("]\r\n") + entry +
               QStringLiteral("\r\n");
    }
    if (const auto line = findKey(ini, *range, key)) {
        const IniText::Line& l = ini.lines[*line];
        // Only the text before the line's end is replaced, so its CR LF or LF stays. The value is
        // written as given, without quotes, and the key is spelled as the caller gives it.
        return text.replace(l.start, l.end - l.start, entry);
    }
    const qsizetype at = insertionLine(ini, *range);
    // The new line goes in front of the first line after the section's last non-blank one, which
    // is either a blank line or the next header.
    if (at < ini.lines.size())
        return text.insert(ini.lines[at].start, entry + QStringLiteral("\r\n"));
    // The section runs to the end of the text, so the entry is appended, after a line end when the
    // last line lacks one.
    if (!text.endsWith(QLatin1Char('\n')))
        text += QStringLiteral("\r\n");
    return text + entry + QStringLiteral("\r\n");
}

} // namespace

IniFile::IniFile(QString fileName) : path(std::move(fileName)) {
    // A missing file leaves the content empty, and it can still be written.
    if (!QFile::exists(path))
        return;
    if (const std::optional<QString> old = readText(path))
        content = *old;
    else
        unreadable = true;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const IniText ini(content);
    const std::optional<SectionRange> range = findSection(ini, section);
    const std::optional<qsizetype> line = range ? findKey(ini, *range, key) : std::nullopt;
    if (!line)
        return defaultValue;
    // keyLine cannot be empty here, because findKey chose this line by that same parse.
    return iniValueAsRead(keyLine(ini.line(*line))->value.toString());
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    content = editedText(IniText(content), section, key, value);
}

QString iniValueAsRead(const QString& value) {
    // Surrounding blanks go before the quotes do: '  "abc"  ' gives abc.
    return withoutQuotes(QStringView(value).trimmed()).left(maxValueLength).toString();
}

QByteArray IniFile::bytes() const {
    // A file that exists but cannot be read is not replaced: its other keys would be lost.
    if (unreadable)
        throw Error(QStringLiteral("Unable to write to %1").arg(path));
    return toWindows1252(content);
}

} // namespace korv
