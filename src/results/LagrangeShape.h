#pragma once

#include <span>

// The Lagrange weights Phi[0..n] at xi of the n + 1 equally spaced nodes 2m/n - 1 (m = 0..n) on
// [-1, 1]: the sum of Phi[j] times the value at node j interpolates the values at xi. n >= 1 and
// Phi holds at least n + 1 elements.
void LagrangeShape(int n, double xi, std::span<double> Phi);
