// The intersection mode: bars drawn with it on are cut where they cross or touch older bars.
#include "../viewport/ViewportFixture.h"
#include "QStringPrinter.h"

#include "editing/LineEntryDialog.h"
#include "model/Lookups.h"
#include "scene/Disk.h"
#include "scene/Plane.h"

#include <QPushButton>
#include <QToolButton>

namespace {

QString PointText(const QVector3D& p) {
    return QString("(%1,%2)").arg(double(p.x())).arg(double(p.y()));
}

class IntersecTest : public ViewportTest {
protected:
    void SetUp() override {
        ViewportTest::SetUp();
        QTest::mouseClick(form->SpeedButton26, Qt::LeftButton); // "Intersec" on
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

TEST_F(IntersecTest, ButtonSwitchesTheModeWithItsDownState) {
    EXPECT_EQ(form->SpeedButton26->Tag, 1);
    EXPECT_TRUE(form->SpeedButton26->isChecked());
    QTest::mouseClick(form->SpeedButton26, Qt::LeftButton);
    EXPECT_EQ(form->SpeedButton26->Tag, 0);
    EXPECT_FALSE(form->SpeedButton26->isChecked());

    drawBar(0, 0, 10, 0);
    drawBar(5, -5, 5, 5);
    EXPECT_EQ(bars(), (QStringList{"1:(0,0)-(10,0)", "2:(5,-5)-(5,5)"})); // off: nothing is cut
}

TEST_F(IntersecTest, CrossingBarsBecomeFourAroundANewNode) {
    drawBar(0, 0, 10, 0);
    form->LineBase->setVertex(0, QVector3D(5, -5, 0));
    form->LineBase->setVertex(1, QVector3D(5, 5, 0));
    form->SavedLineEnd = QVector3D(7, 8, 9);
    form->NodeLine(0);

    // The new bar's nodes 3 and 4 go with it and come back as 6 and 7.
    EXPECT_EQ(nodes(), (QStringList{"1:(0,0)", "2:(10,0)", "5:(5,0)", "6:(5,-5)", "7:(5,5)"}));
    EXPECT_EQ(bars(),
              (QStringList{"3:(0,0)-(5,0)", "4:(5,0)-(10,0)", "5:(5,-5)-(5,0)", "6:(5,0)-(5,5)"}));
    EXPECT_EQ(nodeAt(5, 0)->RWConec,
              (QStringList{"LineName3", "LineName4", "LineName5", "LineName6"}));
    EXPECT_EQ(nodeAt(0, 0)->RWConec, QStringList{"LineName3"});
    expectSceneMatchesLists();
    // The segment's end comes back; the start keeps the last piece's start.
    EXPECT_EQ(form->LineBase->vertex(1), QVector3D(7, 8, 9));
    EXPECT_EQ(form->LineBase->vertex(0), QVector3D(5, 0, 0));
}

struct EndCase {
    const char* name;
    float older[4];
    float newer[4];
    QStringList bars;
    QStringList nodes;
};

class IntersecEndTest : public IntersecTest, public testing::WithParamInterface<EndCase> {};

TEST_P(IntersecEndTest, TouchedBarIsCutAtTheEnd) {
    const EndCase& c = GetParam();
    drawBar(c.older[0], c.older[1], c.older[2], c.older[3]);
    drawBar(c.newer[0], c.newer[1], c.newer[2], c.newer[3]);
    EXPECT_EQ(bars(), c.bars);
    EXPECT_EQ(nodes(), c.nodes);
    expectSceneMatchesLists();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, IntersecEndTest,
    testing::Values(
        // The older bar is cut at the new bar's start and its pieces share that node.
        EndCase{"NewStartOnOlder",
                {0, 0, 10, 0},
                {5, 0, 5, 5},
                {"2:(5,0)-(5,5)", "3:(0,0)-(5,0)", "4:(5,0)-(10,0)"},
                {"1:(0,0)", "2:(10,0)", "3:(5,0)", "4:(5,5)"}},
        // The new bar goes at once; its pieces share the older bar's start node.
        EndCase{"OlderStartOnNew",
                {5, 0, 5, 5},
                {0, 0, 10, 0},
                {"1:(5,0)-(5,5)", "3:(0,0)-(5,0)", "4:(5,0)-(10,0)"},
                {"1:(5,0)", "2:(5,5)", "5:(0,0)", "6:(10,0)"}},
        EndCase{"OlderEndOnNew",
                {2, 7, 2, 2},
                {0, 2, 5, 2},
                {"1:(2,7)-(2,2)", "3:(0,2)-(2,2)", "4:(2,2)-(5,2)"},
                {"1:(2,7)", "2:(2,2)", "5:(0,2)", "6:(5,2)"}},
        // Left as drawn: a shared end, a meeting beyond an end, parallel and overlapping bars.
        EndCase{"SharedEnd",
                {0, 0, 10, 0},
                {10, 0, 10, 10},
                {"1:(0,0)-(10,0)", "2:(10,0)-(10,10)"},
                {"1:(0,0)", "2:(10,0)", "3:(10,10)"}},
        EndCase{"BeyondTheOlderEnd",
                {0, 0, 10, 0},
                {12, -5, 12, 5},
                {"1:(0,0)-(10,0)", "2:(12,-5)-(12,5)"},
                {"1:(0,0)", "2:(10,0)", "3:(12,-5)", "4:(12,5)"}},
        EndCase{"Parallel",
                {0, 0, 10, 0},
                {0, 3, 10, 3},
                {"1:(0,0)-(10,0)", "2:(0,3)-(10,3)"},
                {"1:(0,0)", "2:(10,0)", "3:(0,3)", "4:(10,3)"}},
        EndCase{"CollinearOverlap",
                {0, 0, 10, 0},
                {5, 0, 15, 0},
                {"1:(0,0)-(10,0)", "2:(5,0)-(15,0)"},
                {"1:(0,0)", "2:(10,0)", "3:(5,0)", "4:(15,0)"}},
        EndCase{"OverlapFromAnEnd",
                {0, 0, 10, 0},
                {10, 0, 4, 0},
                {"1:(0,0)-(10,0)", "2:(10,0)-(4,0)"},
                {"1:(0,0)", "2:(10,0)", "3:(4,0)"}}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The new bar starts inside P and crosses Q. With P first, P's cut leaves only P's second piece
// in the window, so Q and the new bar stay whole; with Q first, the crossing is cut first and the
// new bar's lower piece then cuts P.
TEST_F(IntersecTest, OrderOfTheOlderBarsDecidesWhatIsCut) {
    drawBar(0, 0, 10, 0); // P
    drawBar(0, 5, 10, 5); // Q
    drawBar(5, 0, 5, 10);
    EXPECT_EQ(bars(),
              (QStringList{"2:(0,5)-(10,5)", "3:(5,0)-(5,10)", "4:(0,0)-(5,0)", "5:(5,0)-(10,0)"}));
    expectSceneMatchesLists();
}

TEST_F(IntersecTest, OrderOfTheOlderBarsDecidesWhatIsCutQFirst) {
    drawBar(0, 5, 10, 5); // Q
    drawBar(0, 0, 10, 0); // P
    drawBar(5, 0, 5, 10);
    EXPECT_EQ(bars(), (QStringList{"4:(0,5)-(5,5)", "5:(5,5)-(10,5)", "6:(5,0)-(5,5)",
                                   "7:(5,5)-(5,10)", "8:(0,0)-(5,0)", "9:(5,0)-(10,0)"}));
    EXPECT_EQ(nodeAt(5, 0)->RWConec, (QStringList{"LineName6", "LineName8", "LineName9"}));
    expectSceneMatchesLists();
}

// A bar across several older ones is cut at each of them, piece after piece.
TEST_F(IntersecTest, BarAcrossARowOfBarsIsCutAtEach) {
    drawBar(2, -5, 2, 5);
    drawBar(4, -5, 4, 5);
    drawBar(6, -5, 6, 5);
    drawBar(0, 0, 10, 0);
    QStringList pieces;
    for (const TElement* b : *ElementList)
        if (b->vertex(0).y() == 0 && b->vertex(1).y() == 0)
            pieces.append(PointText(b->vertex(0)) + "-" + PointText(b->vertex(1)));
    EXPECT_EQ(pieces, (QStringList{"(0,0)-(2,0)", "(2,0)-(4,0)", "(4,0)-(6,0)", "(6,0)-(10,0)"}));
    EXPECT_EQ(ElementList->Count(), 10);
    for (float x : {2.0f, 4.0f, 6.0f})
        EXPECT_EQ(nodeAt(x, 0)->RWConec.count(), 4) << x;
    expectSceneMatchesLists();
}

// Redrawing a bar over pieces that already exist: the crossing bar goes, no piece has to be
// made, and the older bars, drawn with the mode off, are still not cut against one another.
TEST_F(IntersecTest, OlderBarsAreNeverCutAgainstEachOther) {
    QTest::mouseClick(form->SpeedButton26, Qt::LeftButton); // off
    drawBar(0, 0, 10, 0);
    drawBar(0, 0, 5, 0);
    drawBar(5, 0, 10, 0);
    drawBar(5, -5, 5, 0);
    drawBar(5, 0, 5, 5);
    drawBar(3, -3, 7, -3);                                  // crosses the lower upright bar
    QTest::mouseClick(form->SpeedButton26, Qt::LeftButton); // on
    drawBar(5, -5, 5, 5);
    EXPECT_EQ(bars(), (QStringList{"2:(0,0)-(5,0)", "3:(5,0)-(10,0)", "4:(5,-5)-(5,0)",
                                   "5:(5,0)-(5,5)", "6:(3,-3)-(7,-3)"}));
    expectSceneMatchesLists();
}

// Pieces are new bars: they take nothing of the cut bar, whose records stay in their lists.
TEST_F(IntersecTest, PiecesStartBare) {
    drawBar(0, 0, 10, 0);
    TElement* older = bar(0);
    older->RWMat = "Aço";
    older->RWSec = "I200";
    older->RWRotI = 1;
    older->RWRotF = 1;
    older->ShowHingeDiscs();
    older->RWLGlobal = QStringList{"G1"};
    older->RWLTemp = QStringList{"T1"};
    older->ShowLoadPlanes();
    node(0)->RWUX = 1;
    node(0)->RWUY = 1;
    node(0)->ShowSupportSymbols();

    drawBar(5, -5, 5, 5);
    ASSERT_EQ(ElementList->Count(), 4);
    for (const TElement* piece : *ElementList) {
        EXPECT_TRUE(piece->RWMat.isEmpty());
        EXPECT_TRUE(piece->RWSec.isEmpty());
        EXPECT_EQ(piece->RWRotI, 0);
        EXPECT_EQ(piece->RWRotF, 0);
        EXPECT_FALSE(piece->RWDRotI->visible());
        EXPECT_TRUE(piece->RWLGlobal.isEmpty());
        EXPECT_FALSE(piece->RWGlobal->visible());
        EXPECT_FALSE(piece->RWTemp->visible());
    }
    // The older bar's end nodes stay, supports and all.
    EXPECT_EQ(nodeAt(0, 0)->RWIndex, 1);
    EXPECT_EQ(nodeAt(0, 0)->RestraintCode(), 110);
    EXPECT_TRUE(nodeAt(0, 0)->RWTVVinc->visible());
    expectSceneMatchesLists();
}

// Drawn with the polyline tool and real clicks: the cut segment's end is where the next one
// starts, and that one meets the pieces at their shared node.
TEST_F(IntersecTest, PolylineGoesOnFromTheClickedEndOfACutSegment) {
    drawBar(0, 0, 10, 0);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // "Grid"
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton); // " Snp Grd"
    QTest::mouseClick(form->SpeedButton9, Qt::LeftButton); // "PLinha"
    click(pixelOf(5, -5));
    click(pixelOf(5, 5));
    EXPECT_EQ(form->LineBase->vertex(0), QVector3D(5, 5, 0));
    EXPECT_EQ(ElementList->Count(), 4);
    click(pixelOf(15, 5));
    click(pixelOf(15, -5)); // crosses nothing, ends beside the older bar's end
    EXPECT_EQ(bars(), (QStringList{"3:(0,0)-(5,0)", "4:(5,0)-(10,0)", "5:(5,-5)-(5,0)",
                                   "6:(5,0)-(5,5)", "7:(5,5)-(15,5)", "8:(15,5)-(15,-5)"}));
    EXPECT_EQ(nodeAt(5, 5)->RWConec, (QStringList{"LineName6", "LineName7"}));
    EXPECT_EQ(form->LineBase->vertex(0), QVector3D(15, -5, 0));
    expectSceneMatchesLists();
}

// The line entry dialog draws through the same splitter.
TEST_F(IntersecTest, LineEntryDialogSegmentIsCutToo) {
    drawBar(0, 0, 10, 0);
    QTest::mouseClick(form->SpeedButton8, Qt::LeftButton);  // "Linha"
    QTest::mouseClick(form->SpeedButton16, Qt::LeftButton); // "Teclado"
    ASSERT_TRUE(Form3->isVisible());
    Form3->LE1->setText("5");
    Form3->LE2->setText("-5");
    Form3->LE3->setText("5");
    Form3->LE4->setText("5");
    QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(ElementList->Count(), 4);
    EXPECT_EQ(nodeAt(5, 0)->RWConec.count(), 4);
    QTest::mouseClick(Form3->BitBtn2, Qt::LeftButton);
}

} // namespace
