#pragma once

#include <QString>

namespace korv {

// The texts that a project keeps in its files (names of records and load cases, the project's
// heading) are stored in Windows-1252. A character outside it would come back as "?": the text
// would no longer be the one the user sees, and two names could become one. Such a text is refused
// where it is typed, before it reaches the model: this shows a message that names the character
// and gives false. A text the files hold as it is gives true and shows nothing.
bool acceptStorableText(const QString& text);

} // namespace korv
