// The supports and hinges panels with real clicks and keys: flags, prescribed values and the
// symbols that the scene then shows.
#include "../viewport/ViewportFixture.h"
#include "QStringPrinter.h"

#include "model/NodeSymbols.h"
#include "scene/Disk.h"

#include <QGroupBox>
#include <QRadioButton>
#include <set>

namespace {

// Each test starts from two bars drawn in model units, (0,0)–(20,0) and (20,0)–(20,15), where the
// second starts at the end of the first. The panels are then driven only through clicks and keys,
// so the checks cover the panels' own filtering and enabling as well as what they write into nodes
// and bars.
class SupportsHingesTest : public ViewportTest {
protected:
    // The base setup runs first because drawing needs the viewport it prepares.
    void SetUp() override {
        ViewportTest::SetUp();
        drawBar(0, 0, 20, 0);
        drawBar(20, 0, 20, 15);
    }

    // A rectangle pick with the "Mouse" tool.
    void pickRectangle(const QPoint& from, const QPoint& to) {
        // The tool is chosen first so that the two clicks select instead of drawing. The middle
        // move lets the second click close a rectangle rather than pick a single point.
        QTest::mouseClick(form->pickButton, Qt::LeftButton);
        click(from);
        moveTo(to);
        click(to);
    }
    // The corners (-5,20) and (25,-5) enclose every bar, spanning x 0..20 and y 0..15, with 5
    // units to spare, so every node and every bar is selected.
    void pickAll() { pickRectangle(pixelOf(-5, 20), pixelOf(25, -5)); }
    // Only the first node: the bars reach outside the rectangle.
    void pickFirstNode() { pickRectangle(pixelOf(-3, 3), pixelOf(3, -3)); }

    // The panels are opened by clicking their titles, the way a user would open them.
    void openSupports() { QTest::mouseClick(form->supportsTitle, Qt::LeftButton); }
    void openHinges() { QTest::mouseClick(form->hingesTitle, Qt::LeftButton); }
    void choose(QRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Replaces the text of a value edit by typing.
    void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        // Ctrl+A selects the current text first, so the typed keys replace it instead of appending
        // to it. They pass through the edit's filter, just as typing does.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }

    // The objects of a scene group that a pick over a rectangle of model points finds.
    std::set<const korv::scene::Object*> shownIn(const korv::scene::Group* group, QPointF from,
                                                 QPointF to) const {
        // Model corners are turned into pixels, so the pick works on what is actually drawn. If a
        // symbol is missing from the scene, the check fails even when the node's flags are right.
        const korv::scene::PickList hits = viewer->pick(pixelOf(float(from.x()), float(from.y())),
                                                        pixelOf(float(to.x()), float(to.y())));
        std::set<const korv::scene::Object*> found;
        // Only hits whose parent is `group` are kept, which drops bars and any other symbols in
        // the same area. The set counts an object found twice only once.
        for (int i = 0; i < hits.count(); ++i)
            if (hits.hit(i) && hits.hit(i)->parent() == group)
                found.insert(hits.hit(i));
        return found;
    }
    std::set<const korv::scene::Object*> supportSymbolsAt(const TNode* n) const {
        // A square of ±3 model units around the node. The nodes are at least 15 units apart, so
        // the square reaches only this node's symbols.
        const QPointF at(n->x(), n->y());
        return shownIn(form->Vinculacao, at - QPointF(3, 3), at + QPointF(3, 3));
    }
    // The hinge discs of a bar that the scene shows.
    std::set<const korv::scene::Object*> discsOf(const TElement* b) const {
        std::set<const korv::scene::Object*> discs;
        // The rectangle (-3,-3)–(23,18) covers the whole structure with a margin. The check keeps
        // only this bar's two discs, so discs shown for the other bar drop out.
        for (const korv::scene::Object* disc :
             shownIn(form->Rotula, QPointF(-3, -3), QPointF(23, 18)))
            if (disc == b->RWDRotI || disc == b->RWDRotF)
                discs.insert(disc);
        return discs;
    }
};

TEST_F(SupportsHingesTest, PanelsStartFreeWithNoHinge) {
    for (QRadioButton* free : {form->DXFree, form->DYFree, form->RZFree})
        EXPECT_TRUE(free->isChecked());
    for (QLineEdit* value : {form->DXValue, form->DYValue, form->RZValue}) {
        EXPECT_EQ(value->text(), "0");
        EXPECT_FALSE(value->isEnabled());
    }
    // The restraint flags held by the form agree with the free buttons before anything is clicked.
    EXPECT_FALSE(form->restraints.x || form->restraints.y || form->restraints.rotation);
    EXPECT_EQ(form->DXFix->text(), "Restrito");
    EXPECT_EQ(form->applySupportsButton->text(), "Aplicar");
    EXPECT_EQ(form->clearSupportsButton->text(), "Limpar");
    EXPECT_TRUE(form->noHingeButton->isChecked());
    EXPECT_EQ(form->hingePattern, HingePattern::None);
    // The panel widgets belong to the main window, not to a separate dialog.
    EXPECT_EQ(form->DXFree->window(), form);
    EXPECT_TRUE(form->supportsPanel->isAncestorOf(form->DXValue));
    EXPECT_TRUE(form->hingesPanel->isAncestorOf(form->applyHingesButton));
}

// One panel setting: the three restrained flags, the restraint code it should produce, and the
// symbols the scene should then show. The codes in these tests read as x·100 + y·10 + rotation;
// for example, y alone gives 10 and x with rotation gives 101.
struct SupportCase {
    bool x, y, rotation;
    int code;
    std::vector<NodeSymbol> shown;
};

TEST_F(SupportsHingesTest, ApplyGivesTheSelectedNodeItsRestraintsAndSymbol) {
    // The cases run in order on the same node, and each apply replaces the last one. The final
    // all-free case therefore checks that apply also removes the symbols of the case before it.
    const SupportCase cases[] = {
        {true, true, true, 111, {NodeSymbol::EVinc}},
        {false, true, false, 10, {NodeSymbol::TVVinc, NodeSymbol::LVVinc}},
        {true, false, true, 101, {NodeSymbol::RHVinc}},
        {false, false, false, 0, {}},
    };
    openSupports();
    pickFirstNode();
    TNode* first = node(0);
    // One pick serves every case, which also checks that apply does not drop the selection.
    for (const SupportCase& c : cases) {
        choose(c.x ? form->DXFix : form->DXFree);
        choose(c.y ? form->DYFix : form->DYFree);
        choose(c.rotation ? form->RZFix : form->RZFree);
        QTest::mouseClick(form->applySupportsButton, Qt::LeftButton);
        EXPECT_EQ(first->RestraintCode(), c.code);
        std::set<const korv::scene::Object*> expected;
        for (NodeSymbol symbol : c.shown)
            expected.insert(first->Symbol(symbol));
        EXPECT_EQ(supportSymbolsAt(first), expected) << c.code;
        // The second node lies outside the pick rectangle, so it keeps code 0 through every case.
        EXPECT_EQ(node(1)->RestraintCode(), 0);
    }
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(form->Selection->isEmpty()); // the selection stays
}

TEST_F(SupportsHingesTest, RestrictedEnablesTheValueAndTypedValuesAreFiltered) {
    openSupports();
    choose(form->DXFix);
    EXPECT_TRUE(form->DXValue->isEnabled());
    EXPECT_TRUE(form->restraints.x);
    // Trace of the filter: "-", "1", "," refused, "5", "a" refused, ".", "2", the second "."
    // refused, "5". That gives "-15.25".
    type(form->DXValue, "-1,5a.2.5");
    EXPECT_EQ(form->DXValue->text(), "-15.25");

    choose(form->DXFree); // the text stays with the edit disabled
    EXPECT_FALSE(form->DXValue->isEnabled());
    EXPECT_FALSE(form->restraints.x);
    EXPECT_EQ(form->DXValue->text(), "-15.25");

    // An emptied value shows "0" at once, in each of the three edits.
    for (QRadioButton* fix : {form->DXFix, form->DYFix, form->RZFix})
        choose(fix);
    for (QLineEdit* value : {form->DXValue, form->DYValue, form->RZValue}) {
        type(value, "7");
        // Selecting all and pressing Backspace empties the edit. The check is that it shows "0" at
        // once, not only when the value is applied.
        value->selectAll();
        QTest::keyClick(value, Qt::Key_Backspace);
        // The group box title tells which of the three edits failed.
        EXPECT_EQ(value->text(), "0")
            << static_cast<QGroupBox*>(value->parentWidget())->title().toStdString();
    }

    // Tab still moves on from a value edit.
    QTest::keyClick(form->DYValue, Qt::Key_Tab);
    // The filter must let Tab through, or focus would stay stuck in the edit.
    EXPECT_FALSE(form->DYValue->hasFocus());
}

// DY's value is typed while DY is restrained, and then DY is freed. Apply stores the flag as 0 but
// keeps the typed -0.02 as the value.
TEST_F(SupportsHingesTest, SettlementOfAFreeDirectionIsStoredWithFlagZero) {
    openSupports();
    pickFirstNode();
    choose(form->DYFix);
    type(form->DYValue, "-0.02");
    choose(form->RZFix);
    type(form->RZValue, "0.001");
    choose(form->DYFree);
    QTest::mouseClick(form->applySupportsButton, Qt::LeftButton);
    TNode* first = node(0);
    EXPECT_EQ(first->RWUY, 0);
    EXPECT_EQ(first->RWRecUY, -0.02);
    EXPECT_EQ(first->RWRotZ, 1);
    EXPECT_EQ(first->RWRecRotZ, 0.001);
    // Only the rotation is restrained, so the code is 1, and the scene shows the single symbol
    // checked below.
    EXPECT_EQ(first->RestraintCode(), 1);
    EXPECT_EQ(supportSymbolsAt(first), (std::set<const korv::scene::Object*>{first->RWQVinc}));
}

TEST_F(SupportsHingesTest, ClearThenApplyFreesTheNodesWithNoSettlement) {
    openSupports();
    pickAll();
    for (QRadioButton* fix : {form->DXFix, form->DYFix, form->RZFix})
        choose(fix);
    type(form->DXValue, "3");
    type(form->RZValue, "4");
    QTest::mouseClick(form->applySupportsButton, Qt::LeftButton);
    // Every node got all three restraints and the typed values. DY's value was left at its "0".
    for (const TNode* n : *NodeList) {
        EXPECT_EQ(n->RestraintCode(), 111);
        EXPECT_EQ(n->RWRecUX, 3);
        EXPECT_EQ(n->RWRecRotZ, 4);
    }

    QTest::mouseClick(form->clearSupportsButton,
                      Qt::LeftButton); // "Limpar": only the panel changes
    EXPECT_EQ(node(0)->RestraintCode(), 111);
    for (QRadioButton* free : {form->DXFree, form->DYFree, form->RZFree})
        EXPECT_TRUE(free->isChecked());
    for (QLineEdit* value : {form->DXValue, form->DYValue, form->RZValue}) {
        EXPECT_EQ(value->text(), "0");
        EXPECT_FALSE(value->isEnabled());
    }
    EXPECT_FALSE(form->restraints.x || form->restraints.y || form->restraints.rotation);

    // Apply after clear writes free flags and zero values to every selected node and removes their
    // symbols.
    QTest::mouseClick(form->applySupportsButton, Qt::LeftButton);
    for (const TNode* n : *NodeList) {
        EXPECT_EQ(n->RestraintCode(), 0);
        EXPECT_EQ(n->RWRecUX, 0);
        EXPECT_EQ(n->RWRecRotZ, 0);
        EXPECT_TRUE(supportSymbolsAt(n).empty());
    }
}

// Supports reach only the nodes of a mixed selection, hinges only the bars.
TEST_F(SupportsHingesTest, EachPanelActsOnItsOwnKindOfObject) {
    // Hinge flags are set directly on the first bar, so any change made by the supports apply
    // would show.
    TElement* beam = bar(0);
    beam->RWRotI = 1;
    beam->RWRotF = 1;
    pickAll();
    openSupports();
    choose(form->DYFix);
    QTest::mouseClick(form->applySupportsButton, Qt::LeftButton);
    for (const TNode* n : *NodeList)
        EXPECT_EQ(n->RestraintCode(), 10);
    EXPECT_EQ(beam->RWRotI, 1); // bars untouched

    openHinges();
    QTest::mouseClick(form->startNodeHingeButton, Qt::LeftButton); // hinge at the start node
    EXPECT_EQ(form->hingePattern, HingePattern::StartNode);
    EXPECT_FALSE(form->noHingeButton->isChecked());
    QTest::mouseClick(form->applyHingesButton, Qt::LeftButton);
    // The first bar's end flag, preset to 1, is now 0. The pattern overwrites both flags of each
    // selected bar instead of only setting one.
    for (const TElement* b : *ElementList) {
        EXPECT_EQ(b->RWRotI, 1);
        EXPECT_EQ(b->RWRotF, 0);
    }
    for (const TNode* n : *NodeList)
        EXPECT_EQ(n->RestraintCode(), 10); // nodes untouched
}

TEST_F(SupportsHingesTest, HingePatternsSetAndClearTheFlagsAndDiscs) {
    struct PatternCase {
        TToolButton* button;
        qint32 atStart, atEnd;
    };
    // The order both, end, start, none makes each apply clear a flag that the previous one had
    // set: 11, 01, 10, 00.
    const PatternCase cases[] = {{form->bothEndsHingeButton, 1, 1},
                                 {form->endNodeHingeButton, 0, 1},
                                 {form->startNodeHingeButton, 1, 0},
                                 {form->noHingeButton, 0, 0}};
    openHinges();
    pickAll();
    TElement* beam = bar(0);
    for (const PatternCase& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_TRUE(c.button->isChecked());
        QTest::mouseClick(form->applyHingesButton, Qt::LeftButton);
        EXPECT_EQ(beam->RWRotI, c.atStart);
        EXPECT_EQ(beam->RWRotF, c.atEnd);
        std::set<const korv::scene::Object*> discs;
        // The discs expected are exactly those whose flag is 1.
        if (c.atStart)
            discs.insert(beam->RWDRotI);
        if (c.atEnd)
            discs.insert(beam->RWDRotF);
        EXPECT_EQ(discsOf(beam), discs) << c.atStart << c.atEnd;
    }
}

TEST_F(SupportsHingesTest, NothingHappensWithoutASelection) {
    // Three applies follow: one with nothing picked, one after a rectangle that holds no node, and
    // one from the hinges panel. None of them may change anything or show a message.
    openSupports();
    for (QRadioButton* fix : {form->DXFix, form->DYFix, form->RZFix})
        choose(fix);
    QTest::mouseClick(form->applySupportsButton, Qt::LeftButton); // no selection yet
    // The model rectangle (40..45, 35..40) lies beyond the structure, which ends at x 20 and y 15,
    // so this pick selects nothing.
    pickRectangle(pixelOf(40, 40), pixelOf(45, 35));              // an empty one
    QTest::mouseClick(form->applySupportsButton, Qt::LeftButton);
    openHinges();
    QTest::mouseClick(form->bothEndsHingeButton, Qt::LeftButton);
    QTest::mouseClick(form->applyHingesButton, Qt::LeftButton);
    for (const TNode* n : *NodeList)
        EXPECT_EQ(n->RestraintCode(), 0);
    for (const TElement* b : *ElementList)
        EXPECT_EQ(b->RWRotI + b->RWRotF, 0);
    EXPECT_TRUE(boxes.isEmpty());
}

// Every value is converted before any node changes: a value that is not a number leaves every
// selected node with its flags, values and symbols as they were.
TEST_F(SupportsHingesTest, FailedApplyChangesNoNode) {
    openSupports();
    pickAll();
    choose(form->DXFix);
    type(form->DXValue, "2");
    // The first apply leaves every node with code 100 and an x value of 2. Those are the values
    // the failed apply below must leave in place.
    QTest::mouseClick(form->applySupportsButton, Qt::LeftButton);
    ASSERT_TRUE(boxes.isEmpty());

    type(form->DXValue, "5");
    choose(form->DYFix);
    choose(form->RZFix);
    // A lone "-" gets past the typing filter but is not a number, so the conversion refuses it
    // when the value is applied.
    type(form->RZValue, "-");
    QTest::mouseClick(form->applySupportsButton, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{"'-' is not a valid floating point value"});
    for (const TNode* n : *NodeList) {
        EXPECT_EQ(n->RestraintCode(), 100);
        EXPECT_EQ(n->RWRecUX, 2);
        // With only x restrained, the two symbols that remain are the ones from the first apply.
        EXPECT_EQ(supportSymbolsAt(n),
                  (std::set<const korv::scene::Object*>{n->Symbol(NodeSymbol::THVinc),
                                                        n->Symbol(NodeSymbol::LHVinc)}));
    }

    // An emptied value is the "0" that the edit shows.
    type(form->RZValue, "1");
    form->RZValue->selectAll();
    QTest::keyClick(form->RZValue, Qt::Key_Backspace);
    QTest::mouseClick(form->applySupportsButton, Qt::LeftButton);
    // `boxes` was not cleared after the failed apply, so a size of 1 means the apply with the
    // emptied value added no message.
    EXPECT_EQ(boxes.size(), 1);
    for (const TNode* n : *NodeList) {
        // This time all three restraints are applied, together with the 5 that was typed during
        // the failed attempt.
        EXPECT_EQ(n->RestraintCode(), 111);
        EXPECT_EQ(n->RWRecUX, 5);
        EXPECT_EQ(n->RWRecRotZ, 0);
    }
}

} // namespace
