#pragma once

// The main window with the intersection mode on, and the model as texts for the checks.
#include "../viewport/ViewportFixture.h"
#include "QStringPrinter.h"

#include "model/Lookups.h"

#include <QToolButton>

inline QString PointText(const QVector3D& p) {
    return QString("(%1,%2)").arg(double(p.x())).arg(double(p.y()));
}

class IntersecTest : public ViewportTest {
protected:
    void SetUp() override {
        ViewportTest::SetUp();
        QTest::mouseClick(form->intersectionButton, Qt::LeftButton); // "Intersec" on
    }

    // Every bar as "number:(x,y)-(x,y)" in list order.
    QStringList bars() const {
        QStringList texts;
        for (const TElement* b : *ElementList)
            texts.append(QString("%1:%2-%3")
                             .arg(b->RWIndex)
                             .arg(PointText(b->vertex(0)), PointText(b->vertex(1))));
        return texts;
    }
    // Every node as "number:(x,y)" in list order.
    QStringList nodes() const {
        QStringList texts;
        for (const TNode* n : *NodeList)
            texts.append(QString("%1:%2").arg(n->RWIndex).arg(PointText(n->position())));
        return texts;
    }
    TNode* nodeAt(float x, float y) const {
        const int k = FindNodeAt(*NodeList, QVector3D(x, y, 0));
        return k < 0 ? nullptr : (*NodeList)[k];
    }

    // The scene holds exactly the parts of the listed nodes and bars, and every bar ends at
    // nodes of the list that name it.
    void expectSceneMatchesLists() const {
        EXPECT_EQ(form->Nodes->childCount(), NodeList->Count());
        EXPECT_EQ(form->Elements->childCount(), ElementList->Count());
        EXPECT_EQ(form->Vinculacao->childCount(), 9 * NodeList->Count());
        EXPECT_EQ(form->NLoad->childCount(), 6 * NodeList->Count());
        EXPECT_EQ(form->Rotula->childCount(), 2 * ElementList->Count());
        EXPECT_EQ(form->DLoad->childCount(), 3 * ElementList->Count());
        for (const TElement* b : *ElementList)
            for (qint32 number : {b->RWNodeI, b->RWNodeF}) {
                const int k = FindByNumber(*NodeList, number);
                ASSERT_GE(k, 0) << b->RWIndex;
                EXPECT_TRUE((*NodeList)[k]->RWConec.contains(b->name()));
            }
    }
};
