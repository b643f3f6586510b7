/*
 * Tests korv::IniFile, which reads keys from a file on disk and builds the file's new bytes in
 * memory through writeString, leaving the actual write to the caller. The fixture reads and writes
 * the file directly and reads each key through a fresh IniFile, so every read reflects what is on
 * disk. The cases cover lookup that ignores case, trimming and quote removal, a 2047-character
 * cap, one byte per accented letter (such as \xe1 for á), keeping untouched lines when a key
 * changes, and refusing to give bytes for a file that could not be read.
 */
#include "platform/IniFile.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class IniFileTest : public testing::Test {
protected:
    QByteArray bytes() const {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void write(const QByteArray& content) const {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // "<default>" is the fallback, so a result equal to it marks a key or section that was not
    // found.
    QString read(const QString& section, const QString& key) const {
        return korv::IniFile(name).readString(section, key, "<default>");
    }

    QTemporaryDir dir;
    QString name = dir.filePath("ponte_cb.lib");
};

TEST_F(IniFileTest, KeysWrittenOneByOneBuildANewFile) {
    // A missing file starts empty. Sections appear in order of first use, each line ends in CRLF,
    // and an empty value still writes "Key=".
    korv::IniFile ini(name);
    EXPECT_EQ(ini.bytes(), "") << "a missing file is empty";
    ini.writeString("Dados do Modelo", "Modelo", "Ponte");
    ini.writeString("Dados do Modelo", QString::fromUtf8("Responsável"), "Ana");
    ini.writeString(QString::fromUtf8("Carregamentos Básicos"), "Tag", "2");
    ini.writeString(QString::fromUtf8("Carregamentos Básicos"),
                    QString::fromUtf8("Carregamento Básico 1"), "Vento");
    ini.writeString(QString::fromUtf8("Carregamentos Básicos"),
                    QString::fromUtf8("Carregamento Básico 2"), "");
    EXPECT_EQ(ini.bytes(), QByteArray("[Dados do Modelo]\r\n"
                                      "Modelo=Ponte\r\n"
                                      "Respons\xe1vel=Ana\r\n"
                                      "[Carregamentos B\xe1sicos]\r\n"
                                      "Tag=2\r\n"
                                      "Carregamento B\xe1sico 1=Vento\r\n"
                                      "Carregamento B\xe1sico 2=\r\n"));
    EXPECT_EQ(ini.readString(QString::fromUtf8("Carregamentos Básicos"),
                             QString::fromUtf8("Carregamento Básico 2"), "<default>"),
              "");
    EXPECT_EQ(bytes(), "<missing>") << "the file is the caller's to write";
}

TEST_F(IniFileTest, ReadingFollowsThePrivateProfileRules) {
    // The lines mix LF and CRLF endings. The first key comes before any section, and the names and
    // values carry blanks and quotes.
    write("Orphan=outside any section\r\n"
          "[Dados do Modelo]\r\n"
          "  Modelo  =   Ponte sobre o rio   \r\n"
          "Quoted=\"  kept blanks  \"\n"
          "Single='x'\r\n"
          "Unmatched=\"abc'\r\n"
          "Lone=\"\r\n"
          "Respons\xe1vel=Jos\xe9\r\n"
          "Equals=a=b\r\n"
          "[Other]\r\n"
          "Modelo=wrong section\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Lookup ignores case, including accented letters. Surrounding blanks are trimmed, and a value
    // wrapped in matching double or single quotes loses them, while a mismatched or lone quote
    // stays. Only the first '=' splits key from value. A key before the first section belongs to
    // no section.
    const Case cases[] = {
        {"Dados do Modelo", "Modelo", "Ponte sobre o rio"},
        {"DADOS DO MODELO", "modelo", "Ponte sobre o rio"},
        {"Dados do Modelo", "Quoted", "  kept blanks  "},
        {"Dados do Modelo", "Single", "x"},
        {"Dados do Modelo", "Unmatched", "\"abc'"},
        {"Dados do Modelo", "Lone", "\""},
        {"dados do modelo", "RESPONSÁVEL", "José"},
        {"Dados do Modelo", "Equals", "a=b"},
        {"Dados do Modelo", "Orphan", "<default>"},
        {"Dados do Modelo", "Missing", "<default>"},
        {"Missing", "Modelo", "<default>"},
        {"Other", "Modelo", "wrong section"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
}

TEST_F(IniFileTest, AMissingFileGivesTheDefault) {
    EXPECT_EQ(read("Carregamentos Basicos", "Tag"), "<default>");
    EXPECT_EQ(bytes(), "<missing>");
}

// A 3000-character value comes back as its first 2047 characters.
TEST_F(IniFileTest, AtMost2047CharactersComeBack) {
    write("[S]\r\nLong=" + QByteArray(3000, 'x') + "\r\n");
    EXPECT_EQ(read("S", "Long"), QString(2047, 'x'));
}

// Dialogs keep a text as the file gives it back once written, so that what the user sees is what
// opening the project shows again.
TEST_F(IniFileTest, AValueWrittenReadsBackAsTheDialogsKeepIt) {
    // iniValueAsRead has to agree with a real write followed by a read: blanks and tabs trimmed,
    // matching quotes dropped, length cut to 2047.
    const struct {
        QString written;
        QString read;
    } cases[] = {
        {"Vento", "Vento"},
        {" Vento ", "Vento"},
        {"   ", ""},
        {"\tVento\t", "Vento"},
        {"\"Vento\"", "Vento"},
        {"'Vento'", "Vento"},
        {"\"Vento'", "\"Vento'"},
        {QString(3000, 'x'), QString(2047, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.left(20).toStdString());
        EXPECT_EQ(korv::iniValueAsRead(c.written), c.read);
        korv::IniFile ini(name);
        ini.writeString("S", "K", c.written);
        // The built bytes go to disk, so the read below passes through the file.
        write(ini.bytes());
        EXPECT_EQ(read("S", "K"), c.read);
    }
}

// A replaced key keeps its line and its LF ending but takes the caller's spelling of the key. A
// new key goes after the last non-blank line of its section, with CRLF. A last line with no ending
// gains CRLF before the new key, and a new section goes at the end.
TEST_F(IniFileTest, WritingAKeyKeepsEveryOtherByte) {
    write("; kept comment\n"
          "[dados do modelo]\n"
          "modelo = Old\n"
          "Extra=added by hand\n"
          "\n"
          "[Carregamentos B\xe1sicos]\r\n"
          "Tag=1\r\n"
          "\r\n"
          "[Tail]\r\n"
          "Last=line without end");
    korv::IniFile ini(name);
    ini.writeString("Dados do Modelo", "Modelo", "New");
    ini.writeString("Dados do Modelo", QString::fromUtf8("Responsável"), "Ana");
    ini.writeString(QString::fromUtf8("Carregamentos Básicos"), "TAG", "3");
    ini.writeString("Tail", "Added", "1");
    ini.writeString("New section", "Key", "v");
    EXPECT_EQ(ini.bytes(), QByteArray("; kept comment\n"
                                      "[dados do modelo]\n"
                                      "Modelo=New\n"
                                      "Extra=added by hand\n"
                                      "Respons\xe1vel=Ana\r\n"
                                      "\n"
                                      "[Carregamentos B\xe1sicos]\r\n"
                                      "TAG=3\r\n"
                                      "\r\n"
                                      "[Tail]\r\n"
                                      "Last=line without end\r\n"
                                      "Added=1\r\n"
                                      "[New section]\r\n"
                                      "Key=v\r\n"));
}

// Replacing a file that could not be read would lose the keys it holds.
TEST_F(IniFileTest, AFileThatCannotBeReadIsNotReplaced) {
    // A folder with the file's name cannot be read as a file, so bytes throws "Unable to write to"
    // with the name instead of returning content missing the file's keys.
    ASSERT_TRUE(QDir(dir.path()).mkdir("x_cb.lib"));
    const QString unreadable = dir.filePath("x_cb.lib");
    korv::IniFile ini(unreadable);
    ini.writeString("Dados do Modelo", "Modelo", "x");
    try {
        ini.bytes();
        ADD_FAILURE() << "gave the bytes of a file it could not read";
    } catch (const korv::Error& e) {
        EXPECT_EQ(e.message(), "Unable to write to " + unreadable);
    }
}

} // namespace
