/*
 * Turns a solved structure into result tables. addElement samples one element from its piece
 * results into global bar points. finish then adds node positions, node displacements and support
 * reactions, rejects non-finite results and zeroes values that are noise relative to the largest
 * of their kind. Each element gives segmentsPerBar evenly spaced points plus its end point.
 */
#include "BarResults.h"

#include "SolverError.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quenoro {

namespace {

// A value at most this fraction of the largest value of its kind counts as rounding noise.
constexpr double noise = 1e-11;

// The section force, given along and across the piece's axes, split along and across the
// tangent, which the piece's own rotation at the point turns by `angle` from those axes.
void turnToTangent(BarPoint& p, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Rotates (normal, shear) by minus the angle, keeping the new normal aside because shear needs
    // the old one. For example, an angle of π/2 turns normal 0, shear 1 into normal 1, shear 0.
    const double normal = c * p.normal + s * p.shear;
    p.shear = c * p.shear - s * p.normal;
    p.normal = normal;
}

BarPoint globalPoint(const Piece& piece, const PieceResult& result, double x, bool atEnd) {
    const PointValues v = atEnd ? valuesAtEnd(result.state) : valuesAt(result.state, x);
    const double c = result.cosine;
    const double s = result.sine;
    // The angle from the piece's original direction to its current one, as atan2 of the sine and
    // cosine of their difference; it is zero when the result's cosine and sine equal the piece's.
    const double chordRotation =
        std::atan2(piece.cosine * s - piece.sine * c, piece.cosine * c + piece.sine * s);
    BarPoint p;
    p.normal = v.normal;
    p.shear = v.shear;
    if (result.forcesAlongTangent)
        turnToTangent(p, v.rotation);
    p.moment = v.moment;
    // The point sits at x along the axes before and at x + u, v after: written so that a
    // linear analysis, whose axes do not turn, adds no rounding of x.
    p.ux = result.originShift[0] + c * v.u - s * v.v + x * (c - piece.cosine);
    p.uy = result.originShift[1] + s * v.u + c * v.v + x * (s - piece.sine);
    p.rotation = chordRotation + v.rotation;
    return p;
}

void sampleElement(const Structure& s, int e, const PieceResult* pieces,
                   std::vector<BarPoint>& out) {
    const ElementSpan& span = s.elements[e];
    // A relative tolerance: a sample that falls a rounding error short of a piece start counts as
    // in that piece, and offsets below it snap to 0.
    const double tolerance = 1e-9 * span.length;
    const int last = span.firstPiece + span.pieceCount - 1;
    int k = span.firstPiece;
    // Samples at j/segmentsPerBar of the length, starting at 0; the end itself is added after the
    // loop.
    for (int j = 0; j < segmentsPerBar; ++j) {
        const double at = span.length * j / segmentsPerBar;
        // Pieces are walked forward only, as the sample positions rise, and k never passes the
        // element's last piece.
        while (k < last && at >= s.pieces[k + 1].start - tolerance)
            ++k;
        // Clamped into the piece, so a position past its end from rounding is taken at the piece
        // end.
        double x = std::clamp(at - s.pieces[k].start, 0.0, s.pieces[k].length);
        if (x < tolerance)
            x = 0;
        // pieces is indexed from the element's first piece, and s.pieces from the structure's
        // first piece.
        out.push_back(globalPoint(s.pieces[k], pieces[k - span.firstPiece], x, false));
    }
    // Adding the end point gives segmentsPerBar + 1 points per element, the count the constructor
    // reserves.
    out.push_back(
        globalPoint(s.pieces[last], pieces[last - span.firstPiece], s.pieces[last].length, true));
}

void zeroIfNoise(double& value, double largest) {
    // For example, with a largest force of 1000 the limit is 1e-8, so a moment of 5e-9 is zeroed.
    if (std::abs(value) <= noise * largest)
        value = 0; // also turns -0 into 0
}

void cleanNoise(ResultTables& t) {
    // The largest magnitude of each kind is taken over bar points, node displacements and
    // reactions together; forces and moments share one scale.
    double force = 0, translation = 0, rotation = 0;
    for (const BarPoint& p : t.points) {
        force = std::max({force, std::abs(p.normal), std::abs(p.shear), std::abs(p.moment)});
        translation = std::max({translation, std::abs(p.ux), std::abs(p.uy)});
        rotation = std::max(rotation, std::abs(p.rotation));
    }
    for (const auto& d : t.nodeDisplacement) {
        translation = std::max({translation, std::abs(d[0]), std::abs(d[1])});
        rotation = std::max(rotation, std::abs(d[2]));
    }
    for (const Reaction& r : t.reactions)
        for (double v : r.value)
            force = std::max(force, std::abs(v));

    for (BarPoint& p : t.points) {
        for (double* f : {&p.normal, &p.shear, &p.moment})
            zeroIfNoise(*f, force);
        zeroIfNoise(p.ux, translation);
        zeroIfNoise(p.uy, translation);
        zeroIfNoise(p.rotation, rotation);
    }
    for (auto& d : t.nodeDisplacement) {
        zeroIfNoise(d[0], translation);
        zeroIfNoise(d[1], translation);
        zeroIfNoise(d[2], rotation);
    }
    for (Reaction& r : t.reactions)
        for (double& v : r.value)
            zeroIfNoise(v, force);
}

void requireFinite(const ResultTables& t) {
    const auto finite = [](double v) { return std::isfinite(v); };
    for (const BarPoint& p : t.points)
        if (!std::ranges::all_of(std::array{p.normal, p.shear, p.moment, p.ux, p.uy, p.rotation},
                                 finite))
            throw SolverError("Os resultados não são finitos.");
    for (const Reaction& r : t.reactions)
        if (!std::ranges::all_of(r.value, finite))
            throw SolverError("As reações não são finitas.");
}

} // namespace

ResultCollector::ResultCollector(const Structure& structure) : s(structure) {
    t.fileNodeCount = s.fileNodeCount;
    t.elementCount = static_cast<int>(s.elements.size());
    t.points.reserve(s.elements.size() * (segmentsPerBar + 1));
}

void ResultCollector::addElement(int element, const PieceResult* pieces) {
    sampleElement(s, element, pieces, t.points);
}

ResultTables ResultCollector::finish(const Solution& solution) {
    // Displacements come in groups of three per node, two translations and a rotation. Only file
    // nodes are listed here, while reactions run over all model nodes.
    for (int node = 0; node < s.fileNodeCount; ++node) {
        t.nodePosition.push_back(s.position[node]);
        const double* d = &solution.displacement[3 * node];
        t.nodeDisplacement.push_back({d[0], d[1], d[2]});
    }
    for (int node = 0; node < s.modelNodeCount; ++node) {
        const auto& restrained = s.restrained[node];
        if (std::ranges::none_of(restrained, [](bool r) { return r; }))
            continue;
        Reaction r{node, {}};
        for (int d = 0; d < 3; ++d)
            if (restrained[d])
                r.value[d] = solution.endForceSum[3 * node + d] - s.nodalLoad[3 * node + d];
        t.reactions.push_back(r);
    }
    // Checked first, so non-finite values never reach the noise scales.
    requireFinite(t);
    cleanNoise(t);
    // Moves the tables out, leaving the collector's own tables in a moved-from state.
    return std::move(t);
}

} // namespace quenoro
