/*
 * Runs the solver once per closed-form case and checks it against the hand solution at factor 1,
 * within the case's own tolerance, naming each test after its case.
 */
#include "ClosedFormCheck.h"

#include <gtest/gtest.h>

namespace quenoro::test {
namespace {

class LinearClosedForm : public ::testing::TestWithParam<ClosedFormCase> {};

TEST_P(LinearClosedForm, MatchesHandSolution) {
    const ClosedFormCase& k = GetParam();
    expectClosedForm(k, runSolver(k.model), 1.0, k.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinearClosedForm, ::testing::ValuesIn(closedFormCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quenoro::test
