#pragma once

#include <QString>

namespace korv {

// The few moves of whole files that replacing files together is made of.

// Renames `from` to `to`, replacing a file of that name at once.
bool renameFile(const QString& from, const QString& to);
// True when the file is gone, also when it was not there.
bool removeFile(const QString& fileName);
// Makes the names of the folder that holds `fileName` durable: the files made, renamed and
// removed in it stay so after a power cut. A folder whose file system keeps no such order counts
// as synced.
bool syncFolderOf(const QString& fileName);

} // namespace korv
