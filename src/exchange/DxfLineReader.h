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
// Throws Error, and the lines handed over before stay handed over:
// - "'<text>' is not a valid integer value" for a line before the code 10 that is no integer
//   (the end of the text reads as empty);
// - "Invalid numeric input" for a coordinate that is no number or lies beyond the range of the
//   32-bit floats that model coordinates are held in;
// - DxfTruncatedMessage when the text ends before the entity's last coordinate;
// - DxfNotTextMessage for a line holding a NUL byte, which no text DXF has (a binary DXF or a
//   picture does);
// - DxfWithoutLinesMessage, or DxfOnlyUnmarkedLinesMessage when it has LINE entities but none with
//   the marker, for a text that gives no line at all.
void readDxfLines(TextFileReader& file, const std::function<void(const DxfLine&)>& onLine);

inline constexpr char DxfTruncatedMessage[] = "O arquivo termina no meio de uma entidade LINE.";
inline constexpr char DxfNotTextMessage[] = "O arquivo não é um DXF em formato texto.";
inline constexpr char DxfWithoutLinesMessage[] = "O arquivo não contém linhas.";
inline constexpr char DxfOnlyUnmarkedLinesMessage[] =
    "As linhas do arquivo não têm o marcador AcDbLine (DXF anterior à versão R13).";

} // namespace korv
