// Drawing bars from segments and deleting them again.
#include "../viewport/ViewportFixture.h"

#include <QToolButton>

namespace {

// Fixture helpers that read the global node and element lists in list order, so each assertion
// checks both the numbers given out and the order the lists keep.
class NodeLineTest : public ViewportTest {
protected:
    // Collects each node's RWIndex in NodeList order; a node deleted from the middle shows up as a
    // gap in the numbers.
    QList<qint32> nodeNumbers() const {
        QList<qint32> numbers;
        for (const TNode* n : *NodeList)
            numbers.append(n->RWIndex);
        return numbers;
    }
    QList<qint32> barNumbers() const {
        QList<qint32> numbers;
        for (const TElement* b : *ElementList)
            numbers.append(b->RWIndex);
        return numbers;
    }
    // Replaces any earlier selection with a new one holding the objects in the order given, which
    // is the order the delete tool then works through them.
    void select(std::initializer_list<korv::scene::Object*> objects) {
        form->Selection.emplace();
        for (korv::scene::Object* object : objects)
            form->Selection->append(object);
    }
};

// The start point (5,5) becomes node 1 and the end point (0,0) becomes node 2, so bar 1 runs from
// node 1 to node 2 and both nodes list only "LineName1" as connected.
TEST_F(NodeLineTest, FreeSegmentMakesTheStartNodeFirst) {
    drawBar(5, 5, 0, 0);
    ASSERT_EQ(nodeNumbers(), (QList<qint32>{1, 2}));
    EXPECT_EQ(node(0)->position(), QVector3D(5, 5, 0));
    EXPECT_EQ(node(1)->position(), QVector3D(0, 0, 0));
    ASSERT_EQ(barNumbers(), (QList<qint32>{1}));
    EXPECT_EQ(bar(0)->RWNodeI, 1);
    EXPECT_EQ(bar(0)->RWNodeF, 2);
    EXPECT_EQ(node(0)->RWConec, QStringList{"LineName1"});
    EXPECT_EQ(node(1)->RWConec, QStringList{"LineName1"});
    EXPECT_EQ(form->Nodes->childCount(), 2);
    EXPECT_EQ(form->Elements->childCount(), 1);
}

TEST_F(NodeLineTest, EndsOnExistingNodesMakeOnlyWhatIsMissing) {
    drawBar(0, 0, 10, 0);
    drawBar(10, 0, 10, 10); // from an existing node: one node, numbered before the bar
    EXPECT_EQ(nodeNumbers(), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(barNumbers(), (QList<qint32>{1, 2}));
    // Node 2 at (10,0) now lists both bars it joins, in the order they were drawn.
    EXPECT_EQ(node(1)->RWConec, (QStringList{"LineName1", "LineName2"}));

    drawBar(0, 0, 10, 10); // both ends on nodes: only the bar
    EXPECT_EQ(NodeList->Count(), 3);
    EXPECT_EQ(barNumbers(), (QList<qint32>{1, 2, 3}));
    drawBar(10, 10, 0, 0); // the same pair the other way round: nothing
    // This is bar 1 drawn the other way round, so it is refused in the same way.
    drawBar(10, 0, 0, 0);
    EXPECT_EQ(barNumbers(), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(nodeNumbers(), (QList<qint32>{1, 2, 3}));

    drawBar(0, 1e-9f, 10, 1e-9f); // closer than 1e-8 to the existing ends
    // The 1e-9 offsets fall within node distance, so both ends snap to nodes 1 and 2 and the
    // segment repeats bar 1.
    EXPECT_EQ(ElementList->Count(), 3);
}

TEST_F(NodeLineTest, SegmentOfNoLengthMakesNothing) {
    // Both with and without intersection mode, a point-sized segment must add nothing.
    for (bool intersecting : {false, true}) {
        form->modes.intersecting = intersecting;
        drawBar(3, 4, 3, 4);
        EXPECT_EQ(NodeList->Count(), 0);
        EXPECT_EQ(ElementList->Count(), 0);
    }
    // The counter staying at 0 shows that a refused segment uses up no node number.
    EXPECT_EQ(form->NodeCounter, 0);
}

TEST_F(NodeLineTest, PolylineSegmentKeepsItsEndEvenWhenNothingIsMade) {
    form->LineBase->setVertex(0, QVector3D(2, 2, 0));
    form->LineBase->setVertex(1, QVector3D(2, 2, 0));
    // Mode 2 with both vertices at (2,2) makes no bar but still records the end point.
    form->NodeLine(2);
    EXPECT_EQ(form->SavedLineEnd, QVector3D(2, 2, 0));
    form->LineBase->setVertex(1, QVector3D(7, 2, 0));
    // Mode 0 from (2,2) to (7,2) leaves the saved end at (2,2) rather than moving it to (7,2).
    form->NodeLine(0);
    EXPECT_EQ(form->SavedLineEnd, QVector3D(2, 2, 0)); // only mode 2 saves it
}

TEST_F(NodeLineTest, NumbersAreNeverReused) {
    drawBar(0, 0, 10, 0);
    // Deleting the only bar also removes both of its nodes, which are now unconnected, together
    // with their symbols in each scene group.
    form->DelNodeLine(bar(0));
    EXPECT_EQ(NodeList->Count(), 0);
    EXPECT_EQ(ElementList->Count(), 0);
    EXPECT_EQ(form->Nodes->childCount(), 0);
    EXPECT_EQ(form->Vinculacao->childCount(), 0);
    EXPECT_EQ(form->NLoad->childCount(), 0);
    EXPECT_EQ(form->DLoad->childCount(), 0);

    drawBar(0, 0, 10, 0);
    // The counters keep running after a delete, so the redrawn pair becomes nodes 3 and 4 and bar
    // 2 instead of reusing 1, 2 and 1.
    EXPECT_EQ(nodeNumbers(), (QList<qint32>{3, 4}));
    EXPECT_EQ(barNumbers(), (QList<qint32>{2}));
}

TEST_F(NodeLineTest, DeletingOneBarOfAChainKeepsTheSharedNode) {
    drawBar(0, 0, 10, 0);
    drawBar(10, 0, 20, 0);
    // Counted with three nodes, so each node owns a third of the support symbols.
    const int supportSymbols = form->Vinculacao->childCount();
    form->DelNodeLine(bar(1));
    EXPECT_EQ(nodeNumbers(), (QList<qint32>{1, 2}));
    EXPECT_EQ(barNumbers(), (QList<qint32>{1}));
    EXPECT_EQ(node(1)->RWConec, QStringList{"LineName1"});
    // Node 3 goes with bar 2, which leaves two thirds of the symbols.
    EXPECT_EQ(form->Vinculacao->childCount(), supportSymbols * 2 / 3);
    // The surviving bar is still the first child of the Elements group.
    EXPECT_EQ(form->Elements->child(0), bar(0));
}

TEST_F(NodeLineTest, DelNodeLineOfAnUnknownBarDoesNothing) {
    drawBar(0, 0, 10, 0);
    // A bar that is not in ElementList leaves both lists as they were, even though its name
    // follows the usual pattern.
    TElement stranger;
    stranger.setName("LineName99");
    form->DelNodeLine(&stranger);
    EXPECT_EQ(ElementList->Count(), 1);
    EXPECT_EQ(NodeList->Count(), 2);
}

TEST_F(NodeLineTest, DeleteToolDeletesTheSelectedBars) {
    drawBar(0, 0, 10, 0);
    drawBar(10, 0, 20, 0);
    drawBar(20, 0, 30, 0);
    // The end node of the first bar goes with it before its turn in the selection comes.
    select({bar(0), node(0), bar(2)});
    QTest::mouseClick(form->deleteButton, Qt::LeftButton);
    // Bars 1 and 3 are removed along with their outer nodes 1 and 4, leaving bar 2 between nodes 2
    // and 3.
    EXPECT_EQ(barNumbers(), (QList<qint32>{2}));
    EXPECT_EQ(nodeNumbers(), (QList<qint32>{2, 3}));
    // The selection is emptied after the delete.
    EXPECT_TRUE(form->Selection->isEmpty());
}

TEST_F(NodeLineTest, DeleteToolDeletesManyBarsAsOneByOne) {
    // A comb: a spine of 30 bars (1 to 30) with a tooth (31 to 61) under each of its 31 nodes.
    for (int i = 0; i < 30; ++i)
        drawBar(10.0f * i, 0, 10.0f * (i + 1), 0);
    // Teeth 31 to 61 run from spine nodes 1 to 31 down to new nodes 32 to 62, with one tooth per
    // spine node.
    for (int i = 0; i <= 30; ++i)
        drawBar(10.0f * i, 0, 10.0f * i, -5);
    // Every tooth but the first, last first, then the spine from its tenth bar on, and a node.
    form->Selection.emplace();
    // bar(i) is read before anything is deleted, so bar(60) down to bar(31) are teeth 61 down to
    // 32.
    for (int i = 60; i > 30; --i)
        form->Selection->append(bar(i));
    // bar(9) to bar(29) are spine bars 10 to 30.
    for (int i = 9; i < 30; ++i)
        form->Selection->append(bar(i));
    // node(0) is node 1, which stays because bars 1 and 31 still use it.
    form->Selection->append(node(0));
    QTest::mouseClick(form->deleteButton, Qt::LeftButton);

    EXPECT_EQ(barNumbers(), (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 31}));
    // Nodes 11 to 31 and 33 to 62 lose all of their bars and go; node 10 keeps only bar 9.
    EXPECT_EQ(nodeNumbers(), (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 32}));
    EXPECT_EQ(node(0)->RWConec, (QStringList{"LineName1", "LineName31"}));
    EXPECT_EQ(node(9)->RWConec, QStringList{"LineName9"});
    // The scene holds exactly the rest, in list order, with their symbols and parts.
    for (int i = 0; i < ElementList->Count(); ++i)
        EXPECT_EQ(form->Elements->child(i), bar(i));
    for (int i = 0; i < NodeList->Count(); ++i)
        EXPECT_EQ(form->Nodes->child(i), node(i));
    EXPECT_EQ(form->Elements->childCount(), 10);
    EXPECT_EQ(form->Nodes->childCount(), 11);
    // The per-member counts follow: 9 support symbols and 6 nodal load symbols for each of the 11
    // nodes, and 3, 2, 1 and 4 symbols for each of the 10 bars.
    EXPECT_EQ(form->Vinculacao->childCount(), 9 * 11);
    EXPECT_EQ(form->NLoad->childCount(), 6 * 11);
    EXPECT_EQ(form->DLoad->childCount(), 3 * 10);
    EXPECT_EQ(form->Rotula->childCount(), 2 * 10);
    EXPECT_EQ(form->MemberOrientation->childCount(), 10);
    EXPECT_EQ(form->Diagram->childCount(), 4 * 10);
    // Node 1 owns support symbols 0 to 8, so index 9 is the first one belonging to node 2.
    EXPECT_EQ(form->Vinculacao->child(9)->name(), "NodeName2QVinc");
    EXPECT_TRUE(form->Selection->isEmpty());
}

TEST_F(NodeLineTest, DeleteToolWithOnlyNodesSelectedDeletesNothing) {
    drawBar(0, 0, 10, 0);
    select({node(0), node(1)});
    QTest::mouseClick(form->deleteButton, Qt::LeftButton);
    // With only nodes selected, no bar is deleted and the nodes stay, although the selection is
    // still cleared.
    EXPECT_EQ(ElementList->Count(), 1);
    EXPECT_EQ(NodeList->Count(), 2);
    EXPECT_TRUE(form->Selection->isEmpty());

    // reset leaves no selection at all, which is a different case from an empty selection.
    form->Selection.reset();
    QTest::mouseClick(form->deleteButton, Qt::LeftButton); // no selection at all
    EXPECT_EQ(ElementList->Count(), 1);
}

} // namespace
