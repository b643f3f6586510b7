#include "analysis/SolverRun.h"

#include "platform/NumberParse.h"

double LoadFactors::ofCase(int group) const {
    if (run.kind == SolverRun::Kind::BasicLoadCase)
        return group == run.number ? 1.0 : 0.0;
    return cell(group);
}

double LoadFactors::selfWeight() const {
    return run.kind == SolverRun::Kind::BasicLoadCase ? 1.0 : cell(0);
}

// A cell the table lacks reads as the empty text, which is no number.
double LoadFactors::cell(int column) const {
    return korv::strToFloat(combinations.value(run.number - 1).value(column));
}
