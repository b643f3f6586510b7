#pragma once

#include <QString>

namespace korv {

// The number and text forms of the processing report.

// "%W.Pf": `value` with `decimals` decimals, "." as the point, right-aligned in `width` characters
// and never cut. Halves are rounded away from zero; a value that rounds to zero has no sign.
// `decimals` 0 gives a whole number without a point ("%W.0f").
QString formatFixed(double value, int width, int decimals);

// "%W.Ps": the first `maxChars` characters of `text`, right-aligned in `width` characters.
QString formatText(const QString& text, int width, int maxChars);

} // namespace korv
