#pragma once

#include <vector>

// Rows of one series indexed [case][slot].
using ResultRows = std::vector<std::vector<double>>;
// Per bar or per node: [bar or node][case][slot].
using ResultTable = std::vector<ResultRows>;

// What the runs of one processing command leave: the results of the basic load cases and of the
// load combinations in two parallel sets of arrays.
//   EffortAlong [bar][case]: slot 0 the segment count n, then N, V (sign inverted from the file)
//     and M at the m = n + 1 points, each in a run of m slots.
//   DispAlong [bar][case]: ux, uy, rz of point p in slots 3p-2, 3p-1, 3p; slot 0 unused.
//   Reactions [node][case]: Rx, Ry, Mz.
//   EffortExt [case]: slot 0 of row 0 the longest bar; slots 1..6 the largest and smallest N, V
//     and M; slot 7 the largest magnitude of slots 1..6; slot 8 of row 0 the largest slot 7 of
//     the series so far.
//   DispExt [case]: slots 1..6 the largest and smallest ux, uy and rz.
struct ResultStore {
    ResultTable BasicDispAlong;
    ResultTable BasicEffortAlong;
    ResultTable BasicReactions;
    ResultRows BasicEffortExt;
    ResultRows BasicDispExt;
    ResultTable CombDispAlong;
    ResultTable CombEffortAlong;
    ResultTable CombReactions;
    ResultRows CombEffortExt;
    ResultRows CombDispExt;
};
