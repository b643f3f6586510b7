// The project data file, an INI file: every key the project keeps is read as Open reads it, then
// written as Save writes it. A written key must read back as written and leave the keys not yet
// written as they were, and the text saved must read back with every key as written.
#include "FuzzInput.h"
#include "ProjectEntries.h"

#include "platform/Error.h"
#include "platform/IniFile.h"
#include "platform/NumberParse.h"

namespace {

using fuzz::ProjectEntry;

QString readEntry(const korv::IniFile& file, const ProjectEntry& entry) {
    return file.readString(entry.section, entry.key, "");
}

// Open reads every key as text, and the case count as an integer, "0" when it is missing.
std::vector<QString> readAsOpenDoes(const korv::IniFile& file,
                                    const std::vector<ProjectEntry>& entries) {
    std::vector<QString> values;
    for (const ProjectEntry& entry : entries) {
        values.push_back(readEntry(file, entry));
        if (entry.key != "Tag")
            continue;
        try {
            korv::strToInt(file.readString(entry.section, entry.key, "0"));
        } catch (const korv::Error&) {
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Three case names stand for all 20: each key costs a pass over the whole text.
    static const std::vector<ProjectEntry> entries = fuzz::projectEntries(3);
    const QString path = fuzz::scratchPath("projeto_cb.lib");
    fuzz::writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    korv::IniFile file(path);
    const std::vector<QString> before = readAsOpenDoes(file, entries);

    for (std::size_t i = 0; i < entries.size(); ++i) {
        try {
            file.writeString(entries[i].section, entries[i].key, entries[i].value);
        } catch (const korv::Error&) {
            fuzz::fail("the project data file cannot be written");
        }
        if (readEntry(file, entries[i]) != entries[i].value)
            fuzz::fail("a key written does not read back");
        if (i + 1 < entries.size() && readEntry(file, entries[i + 1]) != before[i + 1])
            fuzz::fail("writing a key changed the next one");
    }
    // What a save puts on disk reads back with every key as written.
    try {
        fuzz::writeFile(path, file.bytes());
    } catch (const korv::Error&) {
        fuzz::fail("the project data file gives no text to write");
    }
    const korv::IniFile saved(path);
    for (const ProjectEntry& entry : entries)
        if (readEntry(saved, entry) != entry.value)
            fuzz::fail("a key written no longer reads back from the file saved");
    return 0;
}
