#include "results/BarResultLines.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace {

// Values of a point below this magnitude are coloured as 0.
constexpr double Negligible = 1e-12;

QVector3D Vertex(double x, double y, double z) {
    return QVector3D(float(x), float(y), float(z));
}

// The bar's ends and steps between its points, in double precision.
struct Axis {
    Axis(const BarEnds& bar, int n)
        : x1(bar.start.x()), y1(bar.start.y()), z1(bar.start.z()), x2(bar.end.x()), y2(bar.end.y()),
          L(bar.length), dx((x2 - x1) / n), dy((y2 - y1) / n) {}
    double x1, y1, z1, x2, y2, L, dx, dy;
};

double Slot(const std::vector<double>& row, int slot) {
    return row[std::size_t(slot)];
}

// The deformed shape; the point values are ux, uy or rz.
std::vector<double> DrawDisplacements(const Axis& a, const BarRows& rows, int kind, double f,
                                      BarResultLines& lines) {
    const std::vector<double>& d = *rows.displacements;
    std::vector<double> values;
    values.reserve(std::size_t(rows.n) + 1);
    lines.finalPosition.reserve(std::size_t(rows.n) + 1);
    for (int p = 0; p <= rows.n; ++p) {
        const double ux = Slot(d, 3 * p + 1);
        const double uy = Slot(d, 3 * p + 2);
        lines.finalPosition.push_back(
            Vertex(a.x1 + p * a.dx + ux * f, a.y1 + p * a.dy + uy * f, a.z1));
        values.push_back(Slot(d, 3 * p + std::abs(kind)));
    }
    return values;
}

// The diagram of N, V or M, offset across the bar, and its two closing lines.
std::vector<double> DrawDiagram(const Axis& a, const BarRows& rows, int kind, double s,
                                BarResultLines& lines) {
    const std::vector<double>& e = *rows.efforts;
    std::vector<double> values;
    values.reserve(std::size_t(rows.n) + 1);
    lines.diagram.reserve(std::size_t(rows.n) + 1);
    for (int p = 0; p <= rows.n; ++p) {
        const double v = Slot(e, (kind - 1) * rows.m + p + 1);
        lines.diagram.push_back(Vertex(a.x1 + p * a.dx - v * s * (a.y2 - a.y1) / a.L,
                                       a.y1 + p * a.dy + v * s * (a.x2 - a.x1) / a.L, 0));
        values.push_back(v);
    }
    const double first = values.front();
    const double last = values.back();
    lines.borderStart = {Vertex(a.x1, a.y1, 0), Vertex(a.x1 - first * s * (a.y2 - a.y1) / a.L,
                                                       a.y1 + first * s * (a.x2 - a.x1) / a.L, 0)};
    lines.borderEnd = {Vertex(a.x2, a.y2, 0), Vertex(a.x2 - last * s * (a.y2 - a.y1) / a.L,
                                                     a.y2 + last * s * (a.x2 - a.x1) / a.L, 0)};
    return values;
}

// Each point of the bar coloured by the value interpolated there. The points are the nodes of the
// interpolation: there the weight of the point's own value is exactly 1 and every other weight
// exactly 0 (one of its factors is xi minus that node, which is 0), so the interpolated value is
// the point's value itself, bit for bit, without the weights' cubic cost per bar.
void DrawColorLine(const Axis& a, int n, const std::vector<double>& values, const Extremes& range,
                   BarResultLines& lines) {
    lines.colors.reserve(std::size_t(n) + 1);
    lines.colorLine.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        double value = values[std::size_t(i)];
        if (std::abs(value) <= Negligible)
            value = 0;
        lines.colors.push_back(ColorScale(range.max, range.min, value));
        lines.colorLine.push_back(Vertex(a.x1 + i * a.dx, a.y1 + i * a.dy, 0.01));
    }
}

} // namespace

BarResultLines DrawBarResults(const BarEnds& bar, const BarRows& rows, int kind, double scale,
                              const Extremes& range) {
    const Axis axis(bar, rows.n);
    BarResultLines lines;
    const std::vector<double> values = kind < 0 ? DrawDisplacements(axis, rows, kind, scale, lines)
                                                : DrawDiagram(axis, rows, kind, scale, lines);
    DrawColorLine(axis, rows.n, values, range, lines);
    return lines;
}
