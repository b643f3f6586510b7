#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace quenoro::test {

// The result files read back the way the main program reads them: numbers are blank-delimited
// tokens that may run over lines, "#" lines are section markers passed by scanning, a record
// ends its line. Every token must be a plain decimal number (sign, digits, ".", exponent).

struct BarResults {
    double segments = 0;
    std::vector<double> normal, shear, moment; // shear as in the file, dM/dx
    std::vector<double> ux, uy, rotation;
};

struct ResultSet {
    int nodeCount = 0; // solver nodes, from the member file header
    int barCount = 0;
    std::vector<BarResults> bars;
    std::vector<std::array<double, 3>> nodes;       // every solver node of "desnov"
    std::map<int, std::array<double, 3>> reactions; // node number -> Rx, Ry, Mz
};

// Reads "esforcos", "desnov" and "fort.22" of a folder; throws std::runtime_error on text that
// is not a number.
ResultSet readResultFiles(const std::string& folder);

// Whether `token` is a number in the form the reader accepts.
bool isPlainNumber(const std::string& token);

} // namespace quenoro::test
