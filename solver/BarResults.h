#pragma once

#include "Solution.h"
#include "Structure.h"

#include <array>
#include <vector>

namespace quenoro {

// Every bar is reported at this many equal segments, whatever its pieces.
constexpr int segmentsPerBar = 20;

struct BarPoint {
    double normal = 0, shear = 0, moment = 0; // signs of the result files
    double ux = 0, uy = 0, rotation = 0;      // global
};

struct Reaction {
    int node = 0; // 0-based model node
    std::array<double, 3> value{};
};

struct ResultTables {
    int fileNodeCount = 0;
    int elementCount = 0;
    std::vector<BarPoint> points; // segmentsPerBar + 1 per element, from its start to its end
    std::vector<std::array<double, 2>> nodePosition;     // per file node
    std::vector<std::array<double, 3>> nodeDisplacement; // per file node: X, Y, rotation
    std::vector<Reaction> reactions; // model nodes with a restrained direction, in order
};

// Samples the solution along every bar, exactly within each piece, and sums the reactions. The
// bars come in one at a time, as the results of their pieces become known, so that a run never
// holds the states of all its pieces at once. Values that are only rounding noise against the
// largest value of their kind are written as zero, so that a quantity that vanishes shows as
// zero.
class ResultCollector {
public:
    explicit ResultCollector(const Structure& structure);

    // The results of the element's pieces, in their order along it.
    void addElement(int element, const PieceResult* pieces);
    // Once every element is in: the nodes' displacements and the reactions.
    ResultTables finish(const Solution& solution);

private:
    const Structure& s;
    ResultTables t;
};

} // namespace quenoro
