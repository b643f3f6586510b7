// Applying property records to the selected nodes and bars or to all of them, removing them with
// "Selecione um item...", deleting records that are in use, and the load symbols that follow.
#include "PropertyEditorFixture.h"

#include <set>

namespace {

// The first two bars share the node at (10, 0), so the L has three nodes, node(0) to node(2), and
// is made of bars 0 and 1. The bar from (30, 0) to (40, 0) is bar 2 and adds node(3) and node(4).
class AssignPropertiesTest : public PropertyEditorTest {
protected:
    // An L of two bars with three nodes, and a bar apart from it.
    void SetUp() override {
        PropertyEditorTest::SetUp();
        drawBar(0, 0, 10, 0);
        drawBar(10, 0, 10, 10);
        drawBar(30, 0, 40, 0);
    }

    // Picks a rectangle by clicking one corner, moving the cursor and clicking the opposite
    // corner.
    void pickRectangle(const QPoint& from, const QPoint& to) {
        click(from);
        moveTo(to);
        click(to);
    }
    // The L and its nodes; the rectangle also picks the symbols that lie in it.
    void selectTheL() {
        // The corners lie 2 units outside the L and well short of x = 30, so the bar apart is left
        // out. Symbols caught by the rectangle are not counted; only hits whose parent is Nodes or
        // Elements are.
        pickRectangle(pixelOf(-2, 12), pixelOf(12, -2));
        int nodes = 0, bars = 0;
        for (int i = 0; i < form->Selection->count(); ++i) {
            const korv::scene::Object* hit = form->Selection->hit(i);
            nodes += hit->parent() == form->Nodes;
            bars += hit->parent() == form->Elements;
        }
        ASSERT_EQ(nodes, 3);
        ASSERT_EQ(bars, 2);
    }
    void apply(PropertyAction action, const QString& item) {
        clickAction(action);
        // An empty item chooses entry 0, "Selecione um item...", which removes instead of
        // applying.
        if (item.isEmpty())
            chooseItem(0);
        else
            chooseItem(item);
        confirm();
    }

    // True only when all six load symbols of the node are visible; a node with only some of them
    // visible passes neither this check nor loadSymbolsHidden.
    static bool loadSymbolsShown(const TNode& n) {
        for (korv::scene::Lines* line : {n.RWDFX, n.RWDFY, n.RWDMZ, n.RWSFX, n.RWSFY, n.RWSMZ})
            if (!line->visible())
                return false;
        return true;
    }
    static bool loadSymbolsHidden(const TNode& n) {
        for (korv::scene::Lines* line : {n.RWDFX, n.RWDFY, n.RWDMZ, n.RWSFX, n.RWSFY, n.RWSMZ})
            if (line->visible())
                return false;
        return true;
    }
};

TEST_F(AssignPropertiesTest, MaterialAndSectionGoToTheSelectedBarsOnly) {
    openPanel(form->materialsTitle);
    createRecord("Aço", {"21000", "78.5", "0.00001"});
    createRecord("Concreto", {"2500", "25", "0.00001"});
    selectTheL();
    apply(ApplyToSelection, "Aço");
    EXPECT_EQ(bar(0)->RWMat, "Aço");
    EXPECT_EQ(bar(1)->RWMat, "Aço");
    EXPECT_EQ(bar(2)->RWMat, "");
    // The item list stays for the next item; the selection is kept.
    EXPECT_TRUE(form->itemList->isVisible());
    EXPECT_EQ(form->itemList->currentText(), "Aço");
    EXPECT_EQ(form->Selection->count() > 0, true);

    // A name replaces the last; "Selecione um item..." leaves materials alone.
    chooseItem("Concreto");
    confirm();
    EXPECT_EQ(bar(0)->RWMat, "Concreto");
    // Entry 0 with either action leaves the materials as they were.
    for (PropertyAction action : {ApplyToSelection, ApplyToAll})
        apply(action, "");
    EXPECT_EQ(bar(1)->RWMat, "Concreto");
    EXPECT_EQ(bar(2)->RWMat, "");

    openPanel(form->sectionsTitle);
    createRecord("Retangular", {"0.12", "0.0016", "0.4", "0.2"});
    // ApplyToAll reaches bar 2 as well, outside the selection, and changes no material.
    apply(ApplyToAll, "Retangular");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar(i)->RWSec, "Retangular") << i;
    EXPECT_EQ(bar(0)->RWMat, "Concreto");
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(AssignPropertiesTest, NodalLoadsGoToTheSelectedNodesOnceEachInOrder) {
    openPanel(form->nodalLoadsTitle);
    createRecord("P1", {"10", "0", "0"});
    createRecord("P2", {"0", "0", "5"});
    for (const TNode* n : *NodeList)
        EXPECT_TRUE(loadSymbolsHidden(*n));

    selectTheL();
    apply(ApplyToSelection, "P1");
    // Applying the same load twice leaves a single entry on each node.
    apply(ApplyToSelection, "P1");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(node(i)->RWFList, QStringList{"P1"}) << i;
        EXPECT_TRUE(loadSymbolsShown(*node(i))) << i;
    }
    EXPECT_TRUE(bar(0)->RWLGlobal.isEmpty());
    EXPECT_TRUE(loadSymbolsHidden(*node(3)));

    // ApplyToAll appends P2 after the P1 already there, and gives node(4), which had no load, its
    // symbols.
    apply(ApplyToAll, "P2");
    EXPECT_EQ(node(0)->RWFList, (QStringList{"P1", "P2"}));
    EXPECT_EQ(node(4)->RWFList, QStringList{"P2"});
    EXPECT_TRUE(loadSymbolsShown(*node(0)));
    EXPECT_TRUE(loadSymbolsShown(*node(4)));

    // Item 0 takes every nodal load off the selected nodes.
    apply(ApplyToSelection, "");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(node(i)->RWFList.isEmpty()) << i;
        EXPECT_TRUE(loadSymbolsHidden(*node(i))) << i;
    }
    // node(3), outside the selection, keeps its load and its symbols.
    EXPECT_EQ(node(3)->RWFList, QStringList{"P2"});
    EXPECT_TRUE(loadSymbolsShown(*node(3)));
}

TEST_F(AssignPropertiesTest, DistributedLoadsGoToTheListOfTheirSystem) {
    openPanel(form->distributedLoadsTitle);
    // In these cases the load made with true as its third argument goes to RWLLocal and shows
    // RWLocal; the others go to RWLGlobal and show RWGlobal.
    createDistributedLoad("Local", false, true, {"0", "-10"});
    createDistributedLoad("Global", true, false, {"0", "-1", "0", "-2"});

    apply(ApplyToAll, "Local");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar(i)->RWLLocal, QStringList{"Local"}) << i;
        EXPECT_TRUE(bar(i)->RWLocal->visible()) << i;
        EXPECT_TRUE(bar(i)->RWLGlobal.isEmpty()) << i;
        EXPECT_FALSE(bar(i)->RWGlobal->visible()) << i;
    }
    selectTheL();
    apply(ApplyToSelection, "Global");
    EXPECT_EQ(bar(0)->RWLGlobal, QStringList{"Global"});
    EXPECT_TRUE(bar(0)->RWGlobal->visible());
    EXPECT_FALSE(bar(2)->RWGlobal->visible());
    EXPECT_TRUE(node(0)->RWFList.isEmpty());

    // Entry 0 empties both lists of the selected bars and hides both symbols, while bar 2 keeps
    // its local load.
    apply(ApplyToSelection, "");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(bar(i)->RWLGlobal.isEmpty() && bar(i)->RWLLocal.isEmpty()) << i;
        EXPECT_FALSE(bar(i)->RWGlobal->visible() || bar(i)->RWLocal->visible()) << i;
    }
    EXPECT_EQ(bar(2)->RWLLocal, QStringList{"Local"});
    EXPECT_TRUE(bar(2)->RWLocal->visible());
}

TEST_F(AssignPropertiesTest, TemperatureEffectsAreAddedAndAllRemoved) {
    openPanel(form->temperatureTitle);
    createRecord("T1", {"20", "-15"});
    createRecord("T2", {"5", "5"});
    apply(ApplyToAll, "T1");
    selectTheL();
    apply(ApplyToSelection, "T2");
    // Temperature effects add up in the order they are applied: T1 from ApplyToAll, then T2 on the
    // L only.
    EXPECT_EQ(bar(0)->RWLTemp, (QStringList{"T1", "T2"}));
    EXPECT_EQ(bar(2)->RWLTemp, QStringList{"T1"});
    EXPECT_TRUE(bar(2)->RWTemp->visible());

    // Entry 0 with ApplyToAll clears every bar's list and hides every temperature symbol.
    apply(ApplyToAll, "");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(bar(i)->RWLTemp.isEmpty()) << i;
        EXPECT_FALSE(bar(i)->RWTemp->visible()) << i;
    }
}

TEST_F(AssignPropertiesTest, NothingIsAppliedWithoutASelection) {
    openPanel(form->nodalLoadsTitle);
    createRecord("P", {"1", "0", "0"});
    apply(ApplyToSelection, "P"); // no pick yet
    selectTheL();
    // Ctrl+Home zooms and empties the selection; applying then writes nothing and shows no
    // message, just as with no pick at all.
    key(Qt::Key_Home, Qt::ControlModifier); // the zoom empties the selection
    ASSERT_TRUE(form->Selection->isEmpty());
    apply(ApplyToSelection, "P");
    for (const TNode* n : *NodeList) {
        EXPECT_TRUE(n->RWFList.isEmpty());
        EXPECT_TRUE(loadSymbolsHidden(*n));
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(AssignPropertiesTest, DeletingARecordTakesItOutOfEveryNodeAndBar) {
    openPanel(form->materialsTitle);
    createRecord("Aço", {"21000", "78.5", "0.00001"});
    apply(ApplyToAll, "Aço");
    apply(Delete, "Aço");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar(i)->RWMat, "") << i;

    // A nodal load shared by two nodes, one of which carries another load too.
    openPanel(form->nodalLoadsTitle);
    createRecord("P1", {"1", "0", "0"});
    createRecord("P2", {"0", "1", "0"});
    apply(ApplyToAll, "P1");
    selectTheL();
    apply(ApplyToSelection, "P2");
    // node(0) keeps P2 and its symbols, while node(3), which had only P1, is left with neither, so
    // the symbols follow whether any load remains.
    apply(Delete, "P1");
    EXPECT_EQ(node(0)->RWFList, QStringList{"P2"});
    EXPECT_TRUE(loadSymbolsShown(*node(0)));
    EXPECT_TRUE(node(3)->RWFList.isEmpty());
    EXPECT_TRUE(loadSymbolsHidden(*node(3)));

    // A distributed load leaves the list of its own system only.
    openPanel(form->distributedLoadsTitle);
    createDistributedLoad("G", false, false, {"0", "-1"});
    createDistributedLoad("L", false, true, {"0", "-1"});
    apply(ApplyToAll, "G");
    apply(ApplyToAll, "L");
    // Deleting the local load leaves the global list and its symbol untouched.
    apply(Delete, "L");
    EXPECT_TRUE(bar(0)->RWLLocal.isEmpty());
    EXPECT_FALSE(bar(0)->RWLocal->visible());
    EXPECT_EQ(bar(0)->RWLGlobal, QStringList{"G"});
    EXPECT_TRUE(bar(0)->RWGlobal->visible());

    openPanel(form->temperatureTitle);
    createRecord("T", {"1", "2"});
    apply(ApplyToAll, "T");
    apply(Delete, "T");
    EXPECT_TRUE(bar(1)->RWLTemp.isEmpty());
    EXPECT_FALSE(bar(1)->RWTemp->visible());
    // The deleted record also leaves TempList.
    EXPECT_EQ(TempList->Count(), 0);
}

TEST_F(AssignPropertiesTest, NameNoLongerInTheListIsNotWritten) {
    openPanel(form->distributedLoadsTitle);
    createDistributedLoad("Q", false, false, {"0", "-1"});
    clickAction(ApplyToAll);
    // Clearing DLoadList after the item list is filled means "Q" is no longer a record when
    // confirm runs; nothing is written, so the name is checked against the list at that moment.
    DLoadList->Clear(); // as New does behind the item list
    chooseItem("Q");
    confirm();
    EXPECT_TRUE(bar(0)->RWLGlobal.isEmpty());
    EXPECT_FALSE(bar(0)->RWGlobal->visible());
}

} // namespace
