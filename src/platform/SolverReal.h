#pragma once

#include <string>

namespace korv {

// Appends a real field of the solver input: fixed-point with exactly 10 decimals, right-aligned
// in `width` characters (taking more when the value needs them). The digits are those of the
// value rounded to 17 decimals below 10 in magnitude and to 18 significant digits otherwise,
// rounded half up at the 10th decimal; a negative value keeps its minus sign even when it rounds
// to zero. Writes into a byte string because whole solver files are built this way.
void appendSolverReal(std::string& out, double value, int width = 20);

} // namespace korv
