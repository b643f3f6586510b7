/*
 * Checks a typed text against Windows-1252 and, at the first character outside it, tells the user
 * which character it is and its code point, so that the text is refused before it reaches the
 * model.
 */
#include "platform/StorableText.h"

#include "platform/MessageBoxes.h"
#include "platform/Windows1252.h"

#include <QList>

namespace korv {

namespace {

// The whole character at `at`: both halves of a character outside the basic plane.
QString CharacterAt(const QString& text, qsizetype at) {
    // The index found is that of a UTF-16 unit; when it is the first half of a pair, both halves
    // are taken so that the message shows the whole character.
    const bool pair =
        text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    return text.mid(at, pair ? 2 : 1);
}

} // namespace

bool acceptStorableText(const QString& text) {
    const qsizetype at = firstOutsideWindows1252(text);
    if (at < 0)
        return true;
    const QString character = CharacterAt(text, at);
    // The code point in upper-case hexadecimal, padded to at least four digits; a character beyond
    // the basic plane shows five or six.
    const QString code =
        QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, '0');
    showInformation(QString("O texto \"%1\" contém o caractere \"%2\" (U+%3), que não pode ser "
                            "gravado nos arquivos do projeto.\rFavor usar outro caractere.")
                        .arg(text, character, code));
    return false;
}

} // namespace korv
