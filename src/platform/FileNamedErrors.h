#pragma once

#include "platform/Error.h"

#include <QString>

namespace korv {

// A failure met in a file names that file, so that the user knows which one of several it was:
// the message as it stands, then the file on a line of its own, unless the message names it
// already.
QString NamingFile(const QString& message, const QString& fileName);

// Does `work` on `fileName`: an Error it throws is thrown again naming the file.
template <class Work> auto InFile(const QString& fileName, Work&& work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error(NamingFile(error.message(), fileName));
    }
}

} // namespace korv
