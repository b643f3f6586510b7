#pragma once

#include "analysis/SolverRun.h"

// A small portal frame in the program's model lists, which must be empty and have a model scene:
// four nodes with a fixed and a pinned support and a settlement, a frame bar hinged at one end,
// two more bars, one material and section, and loads of every kind in two basic load cases.
void BuildSeedModel();

// Two combinations of the seed model's cases, as the combination table holds them: the heading
// row, then each row's 21 factor texts.
CombinationTable SeedCombinations();
