/*
 * Fills the program's model lists with the seed model. Each list record is made by SetData in its
 * own type's argument order. Nodes and bars are added through AddNode and AddElement, then given
 * supports, loads, material and section by name. SeedCombinations builds the combination table as
 * text: a blank heading row, then factor rows padded with zeros to 21 texts.
 */
#include "SeedModel.h"

#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"

#include <QVector3D>

namespace {

template <class T, class... Values> void addRecord(TSObjectList<T>& list, Values... values) {
    auto* record = new T;
    record->SetData(values...);
    list.Add(record);
}

} // namespace

void BuildSeedModel() {
    addRecord(*MaterialList, QString("Aço"), 2.05e8, 78.5, 1.2e-5);
    addRecord(*SectionList, QString("W200"), 2.9e-3, 2.6e-5, 0.2, 0.1);
    addRecord(*CLoadList, QString("P1"), 0.0, -10.0, 0.0, 1);
    addRecord(*CLoadList, QString("P2"), 5.0, 0.0, 2.5, 2);
    addRecord(*DLoadList, QString("Q1"), 0, 0, 0.0, -3.0, 0.0, -3.0, 1);
    addRecord(*DLoadList, QString("L2"), 1, 1, -1.0, 0.5, -2.0, 0.25, 2);
    addRecord(*TempList, QString("T1"), 10.0, 25.0, 2);

    TNode* fixed = AddNode(QVector3D(0, 0, 0), 1);
    TNode* corner = AddNode(QVector3D(0, 3, 0), 2);
    TNode* other = AddNode(QVector3D(4.5f, 3, 0), 3);
    TNode* pinned = AddNode(QVector3D(4.5f, 0, 0), 4);
    fixed->RWUX = fixed->RWUY = fixed->RWRotZ = 1;
    pinned->RWUX = pinned->RWUY = 1;
    pinned->RWRecUY = -0.005;
    // Loads, materials and sections are referred to by the names given to the records above, so
    // those names must match.
    corner->RWFList = {"P1", "P2"};

    TElement* column = AddElement(*fixed, *corner, 1);
    TElement* beam = AddElement(*corner, *other, 2);
    TElement* brace = AddElement(*other, *pinned, 3);
    for (TElement* bar : {column, beam, brace}) {
        bar->RWMat = "Aço";
        bar->RWSec = "W200";
    }
    beam->RWRotF = 1;
    beam->RWLGlobal = {"Q1"};
    beam->RWLLocal = {"L2"};
    beam->RWLTemp = {"T1"};
}

CombinationTable SeedCombinations() {
    CombinationTable table = {QStringList(21, "")};
    for (const QStringList& firstFactors :
         {QStringList{"1.4", "1.4", "0.84"}, QStringList{"1", "0", "1.5E-1"}}) {
        QStringList row = firstFactors;
        // For example, the first row becomes "1.4", "1.4", "0.84" followed by eighteen "0" texts.
        while (row.size() < 21)
            row.append("0");
        table.append(row);
    }
    return table;
}
