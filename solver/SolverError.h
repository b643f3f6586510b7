#pragma once

#include <stdexcept>
#include <string>

namespace quenoro {

// Every reason why a run produces no results: malformed input, a structure that cannot carry its
// loads, a non-linear run that does not converge, a result file that cannot be written. The text
// is the one line shown on standard error, in Portuguese for the user of the calling program. It
// names nodes as "nó N" and elements as "elemento N" with their numbers in the input file, and
// names an element, never a node, for a node that lies inside it.
class SolverError : public std::runtime_error {
public:
    explicit SolverError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace quenoro
