#include "analysis/SolverReason.h"

#include "TestModel.h"

#include <gtest/gtest.h>

namespace {

// After deletions the user's numbers have gaps, while the solver numbers nodes and bars by
// their places in the lists.
TEST(SolverReason, NamesTheNodesAndBarsByTheUsersNumbers) {
    TestModel model;
    model.node(4, 0, 0);
    model.node(7, 3, 0);
    model.node(12, 3, 3);
    model.element(3, 4, 7);
    model.element(9, 7, 12);
    const struct {
        QString solver;
        QString user;
    } cases[] = {
        {"A estrutura é hipostática (mecanismo), livre em: nó 2, direção X.",
         "A estrutura é hipostática (mecanismo), livre em: nó 7, direção X."},
        {"O nó 3 recebe um momento, mas nenhum elemento resiste à sua rotação.",
         "O nó 12 recebe um momento, mas nenhum elemento resiste à sua rotação."},
        {"O elemento 2 tem comprimento nulo.", "O elemento 9 tem comprimento nulo."},
        {"Nó 1 e elemento 1, nó 3.", "Nó 4 e elemento 3, nó 12."},
        {"livre em: um ponto interno do elemento 1, direção Y.",
         "livre em: um ponto interno do elemento 3, direção Y."},
        // Numbers that name nothing of the model, and numbers that are no node's or bar's.
        {"nó 4, nó 0, elemento 3, nó 99999999999", "nó 4, nó 0, elemento 3, nó 99999999999"},
        {"A análise não linear não converge a partir de 56% das cargas.",
         "A análise não linear não converge a partir de 56% das cargas."},
        {"default.lib, linha 20: esperado o número 2, encontrado 3",
         "default.lib, linha 20: esperado o número 2, encontrado 3"},
        {"nó 1x, senó 1", "nó 1x, senó 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReasonForUser(c.solver, model.nodes, model.elements), c.user);
}

} // namespace
