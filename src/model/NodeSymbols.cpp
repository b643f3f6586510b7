/*
 * Holds the shape table of the fifteen node symbols and derives from it their offsets, scene names
 * and the support lines each restraint code shows. Every lookup indexes the table by the
 * NodeSymbol value, so the entries must stay in the enum's order.
 */
#include "model/NodeSymbols.h"

#include <QStringBuilder>
#include <array>

namespace {

// The six ground lines share one pattern: a base from -1 to +1 with five hatch strokes.
std::vector<QPointF> groundLine(bool upright, double b) {
    const double depth = 0.625;
    const double slant = 0.375;
    // Upright puts the base on the vertical line x = b; otherwise it lies on the horizontal line y
    // = b.
    const auto base = [&](double t) { return upright ? QPointF(b, t) : QPointF(t, b); };
    const auto stroke = [&](double t) {
        return upright ? QPointF(b - depth, t - slant) : QPointF(t - slant, b - depth);
    };
    // Thirteen vertices. Example: with upright false and b = -2.125, stroke(-1) is (-1.375, -2.75)
    // and base(-1) is (-1, -2.125). Each stroke ends 0.625 beyond the base and 0.375 back along
    // it.
    return {stroke(-1), base(-1),  base(-0.5),  stroke(-0.5), base(-0.5), base(0),  stroke(0),
            base(0),    base(0.5), stroke(0.5), base(0.5),    base(1),    stroke(1)};
}

struct Shape {
    const char* name; // prefix of a load line, suffix of a support line
    std::vector<QPointF> offsets;
};

const std::array<Shape, NodeSymbolCount>& shapes() {
    const double s = 0.9375; // half-side of the square, half-width of the triangles
    const double d = 1.5625; // depth of the triangles
    // A function-local static, built on the first call and shared by every later one.
    static const std::array<Shape, NodeSymbolCount> table = {{
        {"LOADDWFX", {{-3, 0}, {-0.5, 0}}},
        {"LOADDSFX", {{-1.25, -0.25}, {-0.5, 0}, {-1.25, 0.25}}},
        {"LOADDWFY", {{0, 3}, {0, 0.5}}},
        {"LOADDSFY", {{-0.25, 2.25}, {0, 3}, {0.25, 2.25}}},
        {"LOADDWMZ", {{0, 1.75}, {1.125, 1.4}, {1.75, 0}, {1.125, -1.4}, {0, -1.75}}},
        {"LOADDSMZ", {{0.75, 2}, {0, 1.75}, {0.75, 1.5}}},
        {"QVinc", {{-s, -s}, {s, -s}, {s, s}, {-s, s}, {-s, -s}}},
        {"TVVinc", {{-s, -d}, {s, -d}, {0, 0}, {-s, -d}}},
        {"LVVinc", groundLine(false, -2.125)},
        {"THVinc", {{-d, -s}, {0, 0}, {-d, s}, {-d, -s}}},
        {"LHVinc", groundLine(true, -2.125)},
        {"EVinc", groundLine(false, -0.25)},
        {"HHVinc", groundLine(false, -d)},
        {"RHVinc", groundLine(true, -1.25)},
        {"RVVinc", groundLine(false, -1.25)},
    }};
    return table;
}

} // namespace

const std::vector<QPointF>& NodeSymbolOffsets(NodeSymbol symbol) {
    return shapes()[int(symbol)].offsets;
}

QString NodeSymbolName(NodeSymbol symbol, const QString& numberDigits) {
    const QLatin1StringView name(shapes()[int(symbol)].name);
    // Example: digits "12" give "LOADDWFX12" for DFX and "NodeName12QVinc" for QVinc.
    if (int(symbol) < NodeLoadSymbolCount)
        return name % numberDigits;
    return QLatin1StringView("NodeName") % numberDigits % name;
}

std::vector<NodeSymbol> SupportSymbolsShown(int restraintCode) {
    // Restraint flags are 0 or 1, so only the seven nonzero codes have lines; code 0 shows none.
    switch (restraintCode) {
    case 1:
        return {NodeSymbol::QVinc};
    case 10:
        return {NodeSymbol::TVVinc, NodeSymbol::LVVinc};
    case 11:
        return {NodeSymbol::RVVinc};
    case 100:
        return {NodeSymbol::THVinc, NodeSymbol::LHVinc};
    case 101:
        return {NodeSymbol::RHVinc};
    case 110:
        return {NodeSymbol::TVVinc, NodeSymbol::HHVinc};
    case 111:
        return {NodeSymbol::EVinc};
    default:
        return {};
    }
}
