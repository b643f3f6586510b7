#pragma once

#include "model/SObjectList.h"

#include <QString>

class TElement;
class TNode;

// The solver's reason for refusing a model, as the user reads it. The solver names nodes as
// "nó N" and bars as "elemento N" by their positions in the input file; these become the numbers
// that the user sees on the drawing. A number that names no node or bar stays as it is.
QString ReasonForUser(const QString& reason, const TSObjectList<TNode>& nodes,
                      const TSObjectList<TElement>& elements);
