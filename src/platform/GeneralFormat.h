#pragma once

#include <QString>

namespace korv {

// The general number form of edit fields, captions and the DXF text: at most 15 significant
// digits without trailing zeros, "." as the point, fixed-point notation for magnitudes from
// 0.0001 up to below 10^15 and otherwise exponent notation with a capital "E" and no "+" (0.00001
// is "1E-5"). A 32-bit value is widened exactly by the call, so 0.1f gives "0.100000001490116".
QString floatToStr(double value);

} // namespace korv
