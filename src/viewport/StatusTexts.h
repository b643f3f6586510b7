#pragma once

#include <QString>

// The texts that the viewport shows about the pointer and the model.

// Panel 0 of the status bar: " X = 12.50000000 | Y = -3.00000000". A coordinate that reads as
// zero carries no sign.
QString CoordinateText(double x, double y);

// Panel 1 over a bar: "Material: <name>", " | " when both are named, "Seção: <name>"; the parts
// whose name is empty are left out.
QString BarHoverText(const QString& material, const QString& section);

// A node or bar label: the shown number right-aligned in five characters ("    7").
QString NumberLabel(int shownNumber);
