// The intersection mode: bars drawn with it on are cut where they cross or touch older bars.
#include "IntersecFixture.h"

#include "editing/LineEntryDialog.h"
#include "scene/Disk.h"
#include "scene/Plane.h"

#include <QPushButton>
#include <array>

namespace {

TEST_F(IntersecTest, ButtonSwitchesTheModeWithItsDownState) {
    EXPECT_TRUE(form->modes.intersecting);
    EXPECT_TRUE(form->intersectionButton->isChecked());
    QTest::mouseClick(form->intersectionButton, Qt::LeftButton);
    EXPECT_FALSE(form->modes.intersecting);
    EXPECT_FALSE(form->intersectionButton->isChecked());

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

// The new bar starts inside P and crosses Q. Whichever of them stands first, both are cut and the
// new bar is cut at Q: with P first, P's cut leaves the new bar whole for Q.
TEST_F(IntersecTest, BarStartingOnOneAndCrossingAnotherCutsBothPFirst) {
    drawBar(0, 0, 10, 0); // P
    drawBar(0, 5, 10, 5); // Q
    drawBar(5, 0, 5, 10);
    EXPECT_EQ(bars(), (QStringList{"4:(0,0)-(5,0)", "5:(5,0)-(10,0)", "6:(0,5)-(5,5)",
                                   "7:(5,5)-(10,5)", "8:(5,0)-(5,5)", "9:(5,5)-(5,10)"}));
    EXPECT_EQ(nodeAt(5, 0)->RWConec, (QStringList{"LineName4", "LineName5", "LineName8"}));
    expectSceneMatchesLists();
}

TEST_F(IntersecTest, BarStartingOnOneAndCrossingAnotherCutsBothQFirst) {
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

// Whatever order the older bars were drawn in, the new bar is cut at each of them, pieces made
// during the run included.
class IntersecOrderTest : public IntersecTest,
                          public testing::WithParamInterface<std::array<float, 3>> {};

TEST_P(IntersecOrderTest, EveryCrossingIsCut) {
    for (float x : GetParam())
        drawBar(x, -5, x, 5);
    drawBar(0, 0, 10, 0);
    QStringList pieces;
    for (const TElement* b : *ElementList)
        pieces.append(PointText(b->vertex(0)) + "-" + PointText(b->vertex(1)));
    pieces.sort();
    EXPECT_EQ(pieces, (QStringList{"(0,0)-(1,0)", "(1,-5)-(1,0)", "(1,0)-(1,5)", "(1,0)-(5,0)",
                                   "(5,-5)-(5,0)", "(5,0)-(5,5)", "(5,0)-(8,0)", "(8,-5)-(8,0)",
                                   "(8,0)-(10,0)", "(8,0)-(8,5)"}));
    for (float x : GetParam()) {
        const TNode* joint = nodeAt(x, 0);
        ASSERT_NE(joint, nullptr) << x;
        EXPECT_EQ(joint->RWConec.count(), 4) << x;
    }
    expectSceneMatchesLists();
}

INSTANTIATE_TEST_SUITE_P(Orders, IntersecOrderTest,
                         testing::Values(std::array<float, 3>{5, 1, 8},
                                         std::array<float, 3>{1, 5, 8},
                                         std::array<float, 3>{8, 5, 1},
                                         std::array<float, 3>{5, 8, 1}));

// An end placed on a sloped bar lies off it by the rounding of 32-bit coordinates, far more than
// the old 1e-12, and still joins it; so does a sloped bar, and a bar far from the origin.
struct JointCase {
    const char* name;
    float older[4];
    float newer[4];
};

void PrintTo(const JointCase& c, std::ostream* out) {
    *out << c.name;
}

class IntersecJointTest : public IntersecTest, public testing::WithParamInterface<JointCase> {};

TEST_P(IntersecJointTest, EndOnASlopedBarJoinsIt) {
    const JointCase& c = GetParam();
    drawBar(c.older[0], c.older[1], c.older[2], c.older[3]);
    drawBar(c.newer[0], c.newer[1], c.newer[2], c.newer[3]);
    ASSERT_EQ(ElementList->Count(), 3) << bars().join(' ').toStdString();
    // The older bar's pieces meet the new bar at its start node, exactly where it was drawn.
    const TNode* joint = nodeAt(c.newer[0], c.newer[1]);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->position(), QVector3D(c.newer[0], c.newer[1], 0));
    EXPECT_EQ(joint->RWConec.count(), 3);
    EXPECT_EQ(NodeList->Count(), 4);
    for (const TElement* b : *ElementList)
        EXPECT_TRUE(b->vertex(0) == joint->position() || b->vertex(1) == joint->position())
            << PointText(b->vertex(0)).toStdString() << PointText(b->vertex(1)).toStdString();
    expectSceneMatchesLists();
}

INSTANTIATE_TEST_SUITE_P(
    Joints, IntersecJointTest,
    testing::Values(JointCase{"Upright", {0, 0, 0.3f, 0.1f}, {0.1f, float(0.1 / 3), 0.1f, 1}},
                    JointCase{"Sloped", {0, 0, 0.3f, 0.1f}, {0.1f, float(0.1 / 3), 0.2f, 1}},
                    JointCase{"FromBelow", {0, 0, 0.3f, 0.1f}, {0.2f, float(0.2 / 3), 0.25f, -1}},
                    JointCase{"FarOut",
                              {1000, 1000, 1000.3f, 1000.1f},
                              {1000.1f, float(1000 + 0.1 / 3), 1000.1f, 1001}}),
    [](const testing::TestParamInfo<JointCase>& info) { return std::string(info.param.name); });

// Redrawing a bar over pieces that already exist: the crossing bar goes, no piece has to be
// made, and the older bars, drawn with the mode off, are still not cut against one another.
TEST_F(IntersecTest, OlderBarsAreNeverCutAgainstEachOther) {
    QTest::mouseClick(form->intersectionButton, Qt::LeftButton); // off
    drawBar(0, 0, 10, 0);
    drawBar(0, 0, 5, 0);
    drawBar(5, 0, 10, 0);
    drawBar(5, -5, 5, 0);
    drawBar(5, 0, 5, 5);
    drawBar(3, -3, 7, -3);                                       // crosses the lower upright bar
    QTest::mouseClick(form->intersectionButton, Qt::LeftButton); // on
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
    QTest::mouseClick(form->gridButton, Qt::LeftButton);     // "Grid"
    QTest::mouseClick(form->gridSnapButton, Qt::LeftButton); // " Snp Grd"
    QTest::mouseClick(form->polylineButton, Qt::LeftButton); // "PLinha"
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
    QTest::mouseClick(form->lineButton, Qt::LeftButton);     // "Linha"
    QTest::mouseClick(form->keyboardButton, Qt::LeftButton); // "Teclado"
    ASSERT_TRUE(Form3->isVisible());
    Form3->startXField->setText("5");
    Form3->startYField->setText("-5");
    Form3->endXField->setText("5");
    Form3->endYField->setText("5");
    QTest::mouseClick(Form3->confirmButton, Qt::LeftButton);
    EXPECT_EQ(ElementList->Count(), 4);
    EXPECT_EQ(nodeAt(5, 0)->RWConec.count(), 4);
    QTest::mouseClick(Form3->cancelButton, Qt::LeftButton);
}

} // namespace
