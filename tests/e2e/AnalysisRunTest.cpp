// One processing command's solver runs with the real solver: a cantilever under a tip load and a
// tip pull, two basic load cases and two combinations, against the closed-form results.
#include "../analysis/RunFixture.h"

#include "app/Forms.h"

#include <cmath>
#include <functional>

namespace {

constexpr double L = 4, E = 30000, A = 0.1, I = 0.001;
constexpr double EI = E * I, EA = E * A;
constexpr double Down = 10; // tip load of case 1, downwards
constexpr double Pull = 5;  // tip load of case 2, along the bar
constexpr int Points = 21;  // the solver's 20 segments

// Results at x of a case made of `down` times the tip load and `pull` times the tip pull, in the
// signs of the store: N in tension, V with the sign inverted from dM/dx, M with the top in
// tension, displacements and rotations global.
struct Cantilever {
    double down, pull; // factors of the two loads
    double N(double) const { return pull * Pull; }
    double V(double) const { return down * Down; }
    double M(double x) const { return down * Down * (L - x); }
    double ux(double x) const { return pull * Pull * x / EA; }
    double uy(double x) const { return -down * Down * x * x * (3 * L - x) / (6 * EI); }
    double rz(double x) const { return -down * Down * x * (2 * L - x) / (2 * EI); }
};

double position(int p) {
    return L * (p - 1) / (Points - 1);
}

void expectNear(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

class AnalysisRunTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        ASSERT_TRUE(QFile::link(QUENORO_EXE, exchange("quenoro.exe")));
        TNode* fixed = model.node(1, 0, 0);
        fixed->RWUX = fixed->RWUY = fixed->RWRotZ = 1;
        model.node(2, L, 0)->RWFList = {"Ponta", "Puxa"};
        model.material("Aco", E, 0, 0);
        model.section("Perfil", A, I, 0.5, 0.25);
        model.nodalLoad("Ponta", 0, -Down, 0, 1);
        model.nodalLoad("Puxa", Pull, 0, 0, 2);
        TElement* bar = model.element(1, 1, 2);
        bar->RWMat = "Aco";
        bar->RWSec = "Perfil";
        bar->RWComp = L;
        model.moveToProgramLists();
        basicLoadCases({"Ponta", "Puxa"});
        combinations({{"1", "1.5", "0"}, {"1", "1", "1"}});
        Form1->basicDisplacementsItem->setChecked(true);
        Form1->combinationDisplacementsItem->setChecked(true);
    }

    void expectCase(const ResultTable& efforts, const ResultTable& displacements, int index,
                    const Cantilever& c, const std::string& name) {
        const std::vector<double>& f = efforts[0][index];
        const std::vector<double>& d = displacements[0][index];
        ASSERT_EQ(f.size(), std::size_t(3 * Points + 1)) << name;
        ASSERT_EQ(d.size(), f.size()) << name;
        EXPECT_EQ(f[0], Points - 1);
        for (int p = 1; p <= Points; ++p) {
            const double x = position(p);
            const std::string at = name + " at point " + std::to_string(p);
            expectNear(f[p], c.N(x), at + " N");
            expectNear(f[Points + p], c.V(x), at + " V");
            expectNear(f[2 * Points + p], c.M(x), at + " M");
            expectNear(d[3 * p - 2], c.ux(x), at + " ux");
            expectNear(d[3 * p - 1], c.uy(x), at + " uy");
            expectNear(d[3 * p], c.rz(x), at + " rz");
        }
    }
};

TEST_F(AnalysisRunTest, FourRunsFillTheStoreWithTheClosedFormResults) {
    Form1->CreateFile();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(leftInExchange().isEmpty());
    const ResultStore& store = Form1->Results;

    const Cantilever basic[] = {{1, 0}, {0, 1}};
    const Cantilever combined[] = {{1.5, 0}, {1, 1}};
    for (int i = 0; i < 2; ++i) {
        expectCase(store.BasicEffortAlong, store.BasicDispAlong, i, basic[i],
                   "basic case " + std::to_string(i + 1));
        expectCase(store.CombEffortAlong, store.CombDispAlong, i, combined[i],
                   "combination " + std::to_string(i + 1));
    }

    // The solver counts its inner nodes too; only the fixed end has a reaction.
    ASSERT_GE(store.BasicReactions.size(), 2u);
    expectNear(store.BasicReactions[0][0][1], Down, "Ry");
    expectNear(store.BasicReactions[0][0][2], Down * L, "Mz");
    expectNear(store.BasicReactions[0][1][0], -Pull, "Rx");
    expectNear(store.CombReactions[0][1][0], -Pull, "Rx");
    expectNear(store.CombReactions[0][1][2], Down * L, "Mz");
    EXPECT_EQ(store.BasicReactions[1][0], (std::vector<double>{0, 0, 0}));

    // Extremes of the tip load: M from the fixed end down to the last point before the tip
    // (the 0 at the tip is left out), the largest deflection at the tip.
    const std::vector<double>& forces = store.BasicEffortExt[0];
    EXPECT_EQ(forces[0], L);
    expectNear(forces[3], Down, "V max");
    expectNear(forces[5], Down * L, "M max");
    expectNear(forces[6], Down * (L - position(Points - 1)), "M min");
    expectNear(forces[7], Down * L, "largest");
    expectNear(store.BasicDispExt[0][4], Cantilever{1, 0}.uy(L), "uy min");
    expectNear(store.CombEffortExt[0][8], 1.5 * Down * L, "series largest");
    expectNear(store.CombEffortExt[1][1], Pull, "N max");

    const QStringList& report = Form1->Report.entries();
    const int ponta = int(report.indexOf("Ponta\r"));
    ASSERT_GE(ponta, 0);
    EXPECT_EQ(report.mid(ponta + 1, 4),
              (QStringList{"\r", "   Nó        Desl. X         Desl.Y          Rot.Z\r",
                           "    1        0.00000        0.00000        0.00000\r",
                           "    2        0.00000       -7.11111       -2.66667\r"}));
    EXPECT_EQ(report.count("Combinação   2\r"), 1);
}

} // namespace
