#pragma once

#include "platform/Error.h"

#include <QString>

// A failure met in one of the nine files of a project names that file, so that the user knows
// which one it was: the message as it stands, then the file on a line of its own, unless the
// message names it already.
QString NamingFile(const QString& message, const QString& fileName);

// Does `work` on `fileName`: an Error it throws is thrown again naming the file.
template <class Work> auto InFile(const QString& fileName, Work&& work) {
    try {
        return work();
    } catch (const korv::Error& error) {
        throw korv::Error(NamingFile(error.message(), fileName));
    }
}
