#pragma once

#include "ClosedFormCases.h"
#include "SolverProcess.h"

namespace quenoro::test {

// Compares a run with a case's closed-form solution times `factor`, within `tolerance` of the
// largest value of each kind: internal forces at every result point, displacements along the
// bars and at the nodes, reactions, and the balance of reactions and loads.
void expectClosedForm(const ClosedFormCase& k, const SolverRun& run, double factor,
                      double tolerance);

} // namespace quenoro::test
