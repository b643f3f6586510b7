#pragma once

#include <functional>

namespace korv {

class TextFileReader;

// A straight line of a DXF drawing, in drawing coordinates.
struct DxfLine {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    bool operator==(const DxfLine&) const = default;
};

// Scans an ASCII DXF text for the LINE entities that carry the subclass marker "AcDbLine" and
// hands each one to `onLine` as soon as it is read, until a line "EOF" or the end of the text.
// After the marker, lines are skipped up to the group code 10; from there the entity must hold
// its codes and values in the order DXF writers put them (10, X1, 20, Y1, 30, Z1, 11, X2, 21, Y2),
// since only the positions of the codes 20, 30, 11 and 21 are used, not their values.
// Throws Error "'<text>' is not a valid integer value" for a line before the code 10 that is no
// integer (the end of the text reads as empty) and "Invalid numeric input" for a coordinate that
// is no number; the lines handed over before stay handed over.
void readDxfLines(TextFileReader& file, const std::function<void(const DxfLine&)>& onLine);

} // namespace korv
