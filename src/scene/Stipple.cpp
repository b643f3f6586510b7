#include "scene/Stipple.h"

#include <QList>

namespace korv::scene {

void applyStipple(QPen& pen, std::uint16_t pattern) {
    // Runs of equal bits, starting with a run of set bits (of length 0 if bit 0 is clear).
    QList<qreal> runs;
    bool on = true;
    int length = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const bool set = (pattern >> bit) & 1u;
        if (set != on) {
            runs.append(length);
            on = set;
            length = 0;
        }
        ++length;
    }
    runs.append(length);
    if (runs.size() % 2 != 0)
        runs.append(0);
    // Dash lengths are in units of the pen's width.
    const qreal width = pen.widthF() > 0 ? pen.widthF() : 1.0;
    for (qreal& run : runs)
        run /= width;
    pen.setDashPattern(runs);
}

} // namespace korv::scene
