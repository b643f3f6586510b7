#pragma once

#include "ModelText.h"

namespace quenoro::test {

// Joins the model's nodes one after the other, in their order, with copies of `bar`.
void addChainOfBars(TestModel& model, TestBar bar);

// A cantilever 4 long, clamped at node 1, with a downward force of 10 at its tip.
TestModel cantilever();

// A cantilever of length 1 along X made of `bars` equal frame bars, clamped at its start, EI = 1
// and EA = 4e9 (a nearly inextensible strip), with a downward force of PL^2/EI = `load` at its
// tip.
TestModel tipLoadedCantilever(int bars, double load);

// Two bar elements from (0, 0) and (8, 0) to the apex (4, 1), EA = 500, pinned at the base,
// with a downward force at the apex (limit load about 2.83).
TestModel shallowTruss(double downwardLoad, bool nonlinear);

// The downward force that holds the shallow truss's apex at a drop of `drop`, exactly: its
// bars are L = sqrt(16 + (1 - drop)^2) long, carry N = EA (L - L0) / L0 and hold
// -2 N (1 - drop) / L.
double shallowTrussLoad(double drop);
// The largest of those forces, at which the truss snaps through.
double shallowTrussLimitLoad();

// A shallow circular arch of eight frame bars, 8 wide and 1 high, EI = 10 and EA = 500, pinned at
// both feet, with a downward force at its crown. It loses its stability at a crown force of
// about 2.91.
TestModel shallowArch(double crownLoad);

// A column 4 high with EI = 10, nearly inextensible, fixed at its base and free at its top,
// pressed by `axialLoad` and pushed along +X by `sideLoad` at its top.
TestModel fixedColumn(double axialLoad, double sideLoad);
// Its Euler load, pi^2 EI / (2 L)^2.
double fixedColumnEulerLoad();

} // namespace quenoro::test
