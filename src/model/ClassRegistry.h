#pragma once

#include <QString>
#include <QStringList>

// The classes whose objects the model list files hold, under the names the files store, in the
// order of their registration: TNode, TElement, TMaterial, TSection, TCLoad, TULoad, TLLoad,
// TTemp.
const QStringList& RegisteredClasses();

// The registered name of a stored class name, its ASCII letters compared without case; empty
// when no class is registered under it.
QString FindClass(const QString& storedName);
