#pragma once

#include <QStringList>

namespace korv::scene {
class Object;
}

// The load names that a picked scene object stands for: a load plane of a bar shows the bar's
// global distributed loads, its local distributed loads or its temperature effects, a nodal load
// line shows its node's nodal loads. The object is found among the bars' and nodes' own symbols,
// not read from its scene name. nullptr for any other object.
const QStringList* LoadNamesShownBy(const korv::scene::Object& object);
