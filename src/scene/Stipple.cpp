#include "scene/Stipple.h"

#include <QList>

namespace korv::scene {

namespace {

bool bitSet(std::uint16_t pattern, int bit) {
    return (pattern >> ((bit + 16) % 16)) & 1u;
}

} // namespace

void applyStipple(QPen& pen, std::uint16_t pattern) {
    if (pattern == 0xFFFF || pattern == 0)
        return;
    // Start the dashes at a set bit that follows a clear one, so that they alternate from a dash
    // to a gap and end with a gap, and shift them back by that many pixels.
    int start = 0;
    while (!(bitSet(pattern, start) && !bitSet(pattern, start - 1)))
        ++start;
    QList<qreal> runs;
    bool on = true;
    int length = 0;
    for (int i = 0; i < 16; ++i) {
        if (bitSet(pattern, start + i) != on) {
            runs.append(length);
            on = !on;
            length = 0;
        }
        ++length;
    }
    runs.append(length);
    // Dash lengths and the offset are in units of the pen's width.
    const qreal width = pen.widthF() > 0 ? pen.widthF() : 1.0;
    for (qreal& run : runs)
        run /= width;
    pen.setDashPattern(runs);
    pen.setDashOffset((16 - start) % 16 / width);
}

} // namespace korv::scene
