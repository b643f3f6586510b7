#pragma once

#include "model/SObjectList.h"

#include <QString>

class TElement;

// Why a model cannot be processed: no bars, or a bar without a material or without a section
// name. Empty when it can. A name that no record has passes; the solver input deals with it.
QString ModelCheckMessage(const TSObjectList<TElement>& elements);
