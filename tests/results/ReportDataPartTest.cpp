/*
 * These tests build a small portal frame through TestModel and pass it to AppendDataPart, then
 * check the entries written into a ProcessingReport. The data part is given the model, the case
 * names, a combination table and the heading strings. Portal::data packs these into a ReportData,
 * and write runs them through a fresh report. The section helper cuts the entry list between two
 * titles, so a test can compare one block at a time. The tests cover the whole expected output,
 * the header, unnamed and empty case names, an extra case with no loads, and the point at which a
 * failed lookup or number conversion stops the writing.
 */
#include "../analysis/TestModel.h"

#include "platform/Error.h"
#include "results/ReportDataPart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A portal of three nodes (numbers 10, 20, 30, not their positions) and two bars of different
// materials and sections, two basic load cases with loads of every kind, two combinations.
struct Portal {
    // The nodes are added as 10, 20 and 30 and reported as 1, 2 and 3. The base is fixed in all
    // three directions and gets the -0.001 shown under Rec Y. The end node is fixed only in Y.
    Portal() {
        TNode* base = model.node(10, 0.0f, 0.0f);
        base->RWUX = base->RWUY = base->RWRotZ = 1;
        base->RWRecUY = -0.001;
        TNode* top = model.node(20, 0.0f, 3.5f);
        TNode* end = model.node(30, -4.25f, 3.5f);
        end->RWUY = 1;
        // The three numbers appear in the bar rows as Mód. Elast., Gama and Alfa. For example, Aço
        // gives 205000000.00000, 78.50000 and 0.00001 on bar 1.
        model.material("Concreto", 25000000, 25, 0.00001);
        model.material("Aço", 205000000, 78.5, 0.000012);
        // The numbers appear as Área, Inércia, H and Y_cg. For example, Viga gives 0.06000,
        // 0.00045, 0.60000 and 0.25000 on bar 2.
        model.section("Viga", 0.06, 0.00045, 0.6, 0.25);
        model.section("Perfil", 0.0125, 0.000254, 0.3, 0.15);
        TElement* column = model.element(1, 10, 20);
        column->RWMat = "Aço";
        column->RWSec = "Perfil";
        // The two trailing 1s come out as the "1 1" in the Rot column of bar 2. Bar 1, built
        // without them, shows "0 0".
        TElement* beam = model.element(2, 20, 30, 1, 1);
        beam->RWMat = "Concreto";
        beam->RWSec = "Viga";

        // The arguments are FX, FY, MZ and then the case number: P1 belongs to case 1 and the wind
        // load to case 2.
        model.nodalLoad("P1", 10, -20, 0, 1);
        // The name has 22 characters. The composition table cuts it to its first 20,
        // "VentoLateralEsquerdo", while the loaded-node lists write it whole.
        model.nodalLoad("VentoLateralEsquerdo01", 5, 0, 0, 2);
        // The arguments come in the order X1, Y1, X2, Y2, but the report prints Q1X, Q2X, Q1Y,
        // Q2Y, so Q1 reads 1, 2, -10, -12. Setting RWCS to 1, as on Q2 and Q3, prints TP as L
        // instead of G.
        model.distributedLoad("Q1", 1, -10, 2, -12, 1);
        model.distributedLoad("Q2", 0, -3, 0, -3, 2)->RWCS = 1;
        model.distributedLoad("Q3", 0.5, -1, 0.5, -1, 1)->RWCS = 1;
        // Ti is 10, Ts is 20, and the load belongs to case 1.
        model.temperature("T1", 10, 20, 1);
        top->RWFList = {"P1", "VentoLateralEsquerdo01"};
        end->RWFList = {"VentoLateralEsquerdo01"};
        // Assigned out of the order in which the report lists them.
        beam->RWLTemp = {"T1"};
        // Under Permanente the bar lists Q1, Q3 and then T1. Q2 comes before... is listed only
        // under Vento, because it belongs to case 2, even though RWLLocal holds Q3 before Q2.
        beam->RWLLocal = {"Q3", "Q2"};
        beam->RWLGlobal = {"Q1"};
    }

    // A new report on each call keeps entries from earlier calls out of the result. The returned
    // list also holds the header entries that come before "Relatório de Processamento".
    QStringList write() const {
        ProcessingReport report;
        AppendDataPart(report, data());
        return report.entries();
    }

    // The fields are positional: model view, case names, combinations, then the texts shown in the
    // Projeto, Responsável, Tipo de Análise and Data e Hora lines.
    ReportData data() const {
        return {model.view(), caseNames,           combinations, "Galpão",
                "Eng. Ana",   "Linear Geométrica", "14/12/2026", "18:11:01"};
    }

    TestModel model;
    QStringList caseNames = {"Permanente", "Vento"};
    // The first column of a row is printed as Peso Próprio, then one column follows per case name.
    // For example, {"1.4","1.4","0"} gives Peso Próprio 1.4, Permanente 1.4 and Vento 0.
    CombinationTable combinations = {{"1.4", "1.4", "0"}, {"1", "1", "1.4"}};
};

// The entries from the one equal to `first` up to the one before `next` (or to the end).
QStringList section(const QStringList& entries, const QString& first, const QString& next = {}) {
    // EXPECT_GE reports a missing first title but lets the test go on to its own checks.
    const qsizetype from = entries.indexOf(first);
    EXPECT_GE(from, 0) << first.toStdString();
    // Searching for `next` from `from` onwards means only a title after `first` can end the slice.
    const qsizetype to = next.isEmpty() ? entries.size() : entries.indexOf(next, from);
    return entries.mid(from, to - from);
}

// Some entries hold several lines, such as the four count lines. A distributed load's name is an
// entry without a carriage return, followed by its values. Each bar's second row ends in "\r\r",
// which gives the blank line between bars.
TEST(ReportDataPart, RestatesTheModelEntryByEntry) {
    const Portal portal;
    const QStringList expected = {
        "Relatório de Processamento\r",
        "\r",
        "Dados Gerais da Estrutura :\r",
        "\r",
        "Projeto                 :  Galpão\r",
        "Responsável             :  Eng. Ana\r",
        "Número de Nós           :   3\r"
        "Número de Elementos     :   2\r"
        "Número de Carregamentos :   2\r"
        "Número de Combinações   :   2\r",
        "Tipo de Análise         :  Linear Geométrica\r",
        "\r",
        "Data e Hora :14/12/2026  18:11:01\r",
        "\r",
        "Coordenadas e Restrições Nodais :\r",
        "\r",
        "   Nó        Coord X        Coord Y   RX   RY   RZ     Rec X     Rec Y     Rot Z\r",
        "    1        0.00000        0.00000    1    1    1   0.00000  -0.00100   0.00000\r",
        "    2        0.00000        3.50000    0    0    0   0.00000   0.00000   0.00000\r",
        "    3       -4.25000        3.50000    0    1    0   0.00000   0.00000   0.00000\r",
        "\r",
        "Características das Barras :\r",
        "\r",
        " Elem    I    J           Área             Inércia         Mód. Elast.       Rot\r",
        "                          Gama                Alfa                   H      Y_cg\r",
        "    1    1    2        0.01250             0.00025     205000000.00000       0 0\r",
        "                      78.50000             0.00001             0.30000   0.15000\r\r",
        "    2    2    3        0.06000             0.00045      25000000.00000       1 1\r",
        "                      25.00000             0.00001             0.60000   0.25000\r\r",
        "\r",
        "Carregamentos Básicos :\r",
        "\r",
        "  1 : Permanente\r",
        "  2 : Vento\r",
        "\r",
        "Composição dos Carregamentos Básicos :\r",
        "\r",
        "\r",
        "Permanente : \r",
        "\r",
        "   Cargas Concentradas\r",
        "                                 FX             FY             MZ\r",
        "                  P1       10.00000      -20.00000        0.00000\r",
        "\r",
        "   Cargas Distribuídas\r",
        "                       TP            Q1X            Q2X            Q1Y            Q2Y\r",
        "                  Q1",
        "                        G        1.00000        2.00000      -10.00000      -12.00000\r",
        "                  Q3",
        "                        L        0.50000        0.50000       -1.00000       -1.00000\r",
        "\r",
        "   Efeitos de Variação de Temperatura\r",
        "                                 Ti             Ts\r",
        "                  T1       10.00000       20.00000\r",
        "\r",
        "Vento : \r",
        "\r",
        "   Cargas Concentradas\r",
        "                                 FX             FY             MZ\r",
        "VentoLateralEsquerdo        5.00000        0.00000        0.00000\r",
        "\r",
        "   Cargas Distribuídas\r",
        "                       TP            Q1X            Q2X            Q1Y            Q2Y\r",
        "                  Q2",
        "                        L        0.00000        0.00000       -3.00000       -3.00000\r",
        "\r",
        "Nós carregados :\r",
        "\r",
        "  Permanente : \r",
        "\r",
        "   Nó     Cargas...\r",
        "    2     ",
        "P1 , ",
        "\r",
        "\r",
        "  Vento : \r",
        "\r",
        "   Nó     Cargas...\r",
        "    2     ",
        "VentoLateralEsquerdo01 , ",
        "\r",
        "    3     ",
        "VentoLateralEsquerdo01 , ",
        "\r",
        "\r",
        "Barras carregados :\r",
        "\r",
        "  Permanente : \r",
        "\r",
        "Barra     Cargas...\r",
        "    2     ",
        "Q1 , ",
        "Q3 , ",
        "T1 , ",
        "\r",
        "\r",
        "  Vento : \r",
        "\r",
        "Barra     Cargas...\r",
        "    2     ",
        "Q2 , ",
        "\r",
        "\r",
        "Combinações de Carregamentos Básicos :\r",
        "\r",
        "   Combinação   1 :  \r",
        "             Peso Próprio :    1.40000\r",
        "               Permanente :    1.40000\r",
        "                    Vento :    0.00000\r",
        "   Combinação   2 :  \r",
        "             Peso Próprio :    1.00000\r",
        "               Permanente :    1.00000\r",
        "                    Vento :    1.40000\r",
    };
    // The header before this title is checked separately.
    const QStringList written = section(portal.write(), "Relatório de Processamento\r");
    // Comparing only up to the shorter length reports each differing entry by its index. The size
    // check after the loop then catches extra or missing entries.
    for (qsizetype i = 0; i < std::min(written.size(), expected.size()); ++i)
        EXPECT_EQ(written[i].toStdString(), expected[i].toStdString()) << "entry " << i;
    EXPECT_EQ(written.size(), expected.size());
}

// The header has 13 entries: blank spacers at 0, 3, 5, 7, 9, 11 and 12, a fixed title line in
// entry 1, and text blocks at 2, 4, 6, 8 and 10.
TEST(ReportDataPart, HeaderIsTheProductNameAndBlocksBetweenSpacers) {
    const QStringList entries = Portal().write();
    const QStringList header = entries.mid(0, entries.indexOf("Relatório de Processamento\r"));
    ASSERT_EQ(header.size(), 13);
    EXPECT_EQ(header[1], "Korvatile\r\r");
    for (int spacer : {0, 3, 5, 7, 9, 11, 12})
        EXPECT_EQ(header[spacer], "\r") << spacer;
    for (int block : {2, 4, 6, 8, 10}) {
        EXPECT_TRUE(header[block].endsWith("\r")) << block;
        EXPECT_GT(header[block].size(), 1) << block;
    }
    EXPECT_TRUE(header[6].startsWith("Autores\r"));
    // Entry 8 is a single entry that holds two lines.
    EXPECT_EQ(header[8].count('\r'), 2) << "a place line and a year line";
}

// The counts include the unnamed middle row, so there are 3 cases, but the list shows only named
// cases, each keeping its row number: 1 and 3. Vento's factor comes from the fourth column, 0.5.
// The "x" under the unnamed column is never converted, so no conversion error is raised.
TEST(ReportDataPart, CountsUnnamedRowsButListsOnlyNamedCases) {
    Portal portal;
    portal.caseNames = {"Permanente", "", "Vento"};
    portal.combinations = {{"1.4", "1.4", "x", "0.5"}};
    // The wind nodal load and Q2 move to group 3, so they stay with Vento, which is now the third
    // row.
    for (TCLoad* load : portal.model.cloads)
        if (load->RWGroup == 2)
            load->RWGroup = 3;
    portal.model.dloads[1]->RWGroup = 3;

    const QStringList entries = portal.write();
    EXPECT_TRUE(entries.contains("Número de Nós           :   3\r"
                                 "Número de Elementos     :   2\r"
                                 "Número de Carregamentos :   3\r"
                                 "Número de Combinações   :   1\r"));
    EXPECT_EQ(
        section(entries, "Carregamentos Básicos :\r", "Composição dos Carregamentos Básicos :\r"),
        QStringList(
            {"Carregamentos Básicos :\r", "\r", "  1 : Permanente\r", "  3 : Vento\r", "\r"}));
    // The factor text of the unnamed row is never read.
    EXPECT_EQ(section(entries, "Combinações de Carregamentos Básicos :\r"),
              QStringList({"Combinações de Carregamentos Básicos :\r", "\r",
                           "   Combinação   1 :  \r", "             Peso Próprio :    1.40000\r",
                           "               Permanente :    1.40000\r",
                           "                    Vento :    0.50000\r"}));
    // The first ten entries are the title and the Permanente block. What is left is Vento's block,
    // which holds only Q2.
    EXPECT_EQ(section(entries, "Barras carregados :\r", "Combinações de Carregamentos Básicos :\r")
                  .mid(10),
              QStringList({"\r", "  Vento : \r", "\r", "Barra     Cargas...\r", "    2     ",
                           "Q2 , ", "\r", "\r"}));
}

// With no named cases, each of the four load sections is reduced to its title and spacers. Each
// combination prints only its Peso Próprio factor from the first column.
TEST(ReportDataPart, WithoutNamedCasesTheLoadSectionsAreTitlesOnly) {
    Portal portal;
    portal.caseNames = {};
    const QStringList entries = portal.write();
    EXPECT_EQ(
        section(entries, "Carregamentos Básicos :\r", "Combinações de Carregamentos Básicos :\r"),
        QStringList({"Carregamentos Básicos :\r", "\r", "\r",
                     "Composição dos Carregamentos Básicos :\r", "\r", "\r", "Nós carregados :\r",
                     "\r", "Barras carregados :\r", "\r"}));
    EXPECT_EQ(section(entries, "Combinações de Carregamentos Básicos :\r"),
              QStringList({"Combinações de Carregamentos Básicos :\r", "\r",
                           "   Combinação   1 :  \r", "             Peso Próprio :    1.40000\r",
                           "   Combinação   2 :  \r", "             Peso Próprio :    1.00000\r"}));
}

// The third case has no loads. The composition shows only its name between spacers, and it is left
// out of the loaded-node and loaded-bar lists. Its name has 27 characters: it is printed whole in
// the composition but cut to 25 in the combination lines.
TEST(ReportDataPart, ACaseWithoutLoadsShowsOnlyItsNameInTheComposition) {
    Portal portal;
    portal.caseNames = {"Permanente", "Vento", "Sobrecarga de uma cobertura"};
    portal.combinations = {{"1", "1", "1", "1.5"}};
    const QStringList entries = portal.write();
    const QStringList composition =
        section(entries, "Composição dos Carregamentos Básicos :\r", "Nós carregados :\r");
    EXPECT_EQ(composition.mid(composition.size() - 3),
              QStringList({"\r", "Sobrecarga de uma cobertura : \r", "\r"}));
    // With no second title, the section runs to the end of the report.
    for (const char* title : {"Nós carregados :\r", "Barras carregados :\r"})
        EXPECT_FALSE(section(entries, title).contains("  Sobrecarga de uma cobertura : \r"));
    // Cut to 25 characters in the combinations only.
    EXPECT_TRUE(entries.contains("Sobrecarga de uma cobertu :    1.50000\r"));
}

// In each row a missing name makes a lookup fail with index -1, or a factor with a comma fails to
// convert. The report keeps what was written up to that point. A bad material on bar 2 stops the
// writing after bar 1's rows. A bad section on bar 1 stops it right after the column headings,
// before bar 1's first row. A bad factor stops it after combination 2's Permanente line, which
// shows that factors are converted one at a time as they are printed.
TEST(ReportDataPart, LookupAndConversionFailuresStopWhereTheyHappen) {
    struct Case {
        const char* what;
        std::function<void(Portal&)> spoil;
        QString message;
        QString lastEntry; // the last entry written before the failure
    };
    const Case cases[] = {
        {"bar material", [](Portal& t) { t.model.elements[1]->RWMat = "Madeira"; },
         "List index out of bounds (-1)",
         "                      78.50000             0.00001             0.30000   0.15000\r\r"},
        {"bar section", [](Portal& t) { t.model.elements[0]->RWSec = "I"; },
         "List index out of bounds (-1)",
         "                          Gama                Alfa                   H      Y_cg\r"},
        {"nodal load", [](Portal& t) { t.model.nodes[2]->RWFList = {"P9"}; },
         "List index out of bounds (-1)", "\r"},
        {"temperature", [](Portal& t) { t.model.elements[1]->RWLTemp = {"T9"}; },
         "List index out of bounds (-1)", "Barras carregados :\r"},
        {"factor", [](Portal& t) { t.combinations[1][2] = "1,4"; },
         "'1,4' is not a valid floating point value", "               Permanente :    1.00000\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a new portal, so no earlier change carries over.
        Portal fresh;
        c.spoil(fresh);
        ProcessingReport report;
        try {
            AppendDataPart(report, fresh.data());
            // ADD_FAILURE, unlike FAIL, lets the checks on the report below still run for this
            // case.
            ADD_FAILURE() << "no error";
        } catch (const korv::Error& error) {
            EXPECT_EQ(error.message(), c.message);
        }
        // ASSERT ends the test before last() would be called on an empty list.
        ASSERT_FALSE(report.entries().isEmpty());
        EXPECT_EQ(report.entries().last(), c.lastEntry);
    }
}

} // namespace
