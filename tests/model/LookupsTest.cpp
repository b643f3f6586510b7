/*
 * Tests the model lookups, each of which returns a list position or -1. FindNodeAt matches a node
 * by x and y within a small tolerance and ignores z. FindElementByNodes matches a bar by its two
 * end nodes in either order. FindByNumber matches an item's RWIndex. FindObject matches an exact
 * node or bar pointer and rejects every other scene object. A seeded random run also checks
 * FindByNumber against a front-to-back scan after adds, deletes, clears and swaps.
 */
#include "ModelFixture.h"

#include "model/Lookups.h"

#include "scene/Sphere.h"

#include <limits>
#include <random>

namespace {

class LookupsTest : public ModelFixture {};

TEST_F(LookupsTest, FindNodeAtComparesEachCoordinateWithinATolerance) {
    node(5, 5);
    node(1.0f, 2.0f);
    node(0, 0);
    // The nodes sit at positions 0, 1 and 2. A z of 7 still finds node 1, and 1.0000001f lies one
    // float step from 1 and misses. Offsets of 5e-9 and -9e-9 from the origin match while 2e-8
    // misses, so the tolerance falls between 9e-9 and 2e-8. A NaN coordinate matches nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        QVector3D point;
        int found;
    } cases[] = {
        {{1.0f, 2.0f, 0}, 1},        {{1.0f, 2.0f, 7}, 1}, {{1.0000001f, 2.0f, 0}, -1},
        {{1.0f, 2.0000002f, 0}, -1}, {{5e-9f, 0, 0}, 2},   {{0, -9e-9f, 0}, 2},
        {{2e-8f, 0, 0}, -1},         {{nan, 0, 0}, -1},    {{5, nan, 0}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindNodeAt(*NodeList, c.point), c.found) << c.point.x() << "," << c.point.y();
    (*NodeList)[0]->setX(nan);
    // Once node 0's x is NaN, a NaN query still finds nothing, because NaN compares unequal even
    // to NaN.
    EXPECT_EQ(FindNodeAt(*NodeList, {nan, 5, 0}), -1);
}

TEST_F(LookupsTest, FindElementByNodesTakesEitherDirection) {
    TNode* nodes[9];
    for (int i = 0; i < 9; ++i)
        nodes[i] = node(float(i), float(i * i));
    bar(nodes[0], nodes[1]);
    bar(nodes[2], nodes[7]); // nodes numbered 3 and 8
    // Only two bars exist, at positions 0 and 1. Swapping the end nodes yields the same position.
    EXPECT_EQ(FindElementByNodes(*ElementList, *nodes[7], *nodes[2]), 1);
    EXPECT_EQ(FindElementByNodes(*ElementList, *nodes[2], *nodes[7]), 1);
    EXPECT_EQ(FindElementByNodes(*ElementList, *nodes[1], *nodes[0]), 0);
    // Nodes 0 and 2 are both bar ends, but not of the same bar.
    EXPECT_EQ(FindElementByNodes(*ElementList, *nodes[0], *nodes[2]), -1);
}

TEST_F(LookupsTest, FindByNumberAndFindObjectGiveListPositions) {
    TNode* a = AddNode({0, 0, 0}, 4);
    TNode* b = AddNode({1, 0, 0}, 9);
    TElement* e = AddElement(*a, *b, 6);
    EXPECT_EQ(FindByNumber(*NodeList, 9), 1);
    // Each list is searched by its own numbers: 6 is an element number, so it is absent from the
    // nodes.
    EXPECT_EQ(FindByNumber(*NodeList, 6), -1);
    EXPECT_EQ(FindByNumber(*ElementList, 6), 0);
    EXPECT_EQ(FindByNumber(*ElementList, 4), -1);

    EXPECT_EQ(FindObject(*NodeList, b), 1);
    EXPECT_EQ(FindObject(*ElementList, e), 0);
    EXPECT_EQ(FindObject(*NodeList, e), -1);
    // Symbols, planes and other objects that merely bear a model name are not nodes or bars.
    korv::scene::Sphere impostor;
    impostor.setName("NodeName4");
    for (const korv::scene::Object* other :
         {(korv::scene::Object*)e->RWGlobal, (korv::scene::Object*)a->RWDFX,
          (korv::scene::Object*)e->RWMemberOrient, (korv::scene::Object*)&impostor,
          (korv::scene::Object*)nullptr})
        EXPECT_EQ(FindObject(*NodeList, other), -1);
}

// Lists changed every way they can be, in every order, against a search from the front: the
// numbers are found where they stand and nowhere once gone.
TEST_F(LookupsTest, FindByNumberFollowsEveryChangeOfTheList) {
    TSObjectList<TNode> list;
    TSObjectList<TNode> other;
    // The fixed seed makes the 400 steps the same on every run.
    std::mt19937 random(7);
    qint32 next = 0;
    const auto add = [&](TSObjectList<TNode>& to) {
        auto* node = new TNode;
        // Numbers rise from 1 and are never reused, so each number is held by at most one node
        // across both lists.
        node->RWIndex = ++next;
        to.Add(node);
    };
    const auto remove = [&](int at) {
        delete list[at];
        list.Delete(at);
    };
    const auto check = [&](int step) {
        // Probes 0 and next+1, which no node ever holds, as well as every number given out.
        for (qint32 number = 0; number <= next + 1; ++number) {
            int expected = -1;
            for (int i = 0; i < list.Count() && expected < 0; ++i)
                expected = list[i]->RWIndex == number ? i : -1;
            ASSERT_EQ(FindByNumber(list, number), expected) << "step " << step << ", " << number;
        }
    };
    for (int step = 0; step < 400; ++step) {
        // Values 0 to 4 add a node, and an empty list always adds. Values 5 to 7 delete at a
        // random position and 8 deletes the last. For 9, the list is cleared on every third step
        // and swapped with other on the rest.
        const int action = int(random() % 10);
        if (action < 5 || list.Count() == 0)
            add(list);
        else if (action < 8)
            remove(int(random() % list.Count()));
        else if (action == 8)
            remove(list.Count() - 1);
        else if (step % 3 == 0)
            list.Clear();
        else {
            // other only ever grows. After the swap, list holds all of other's nodes plus one new
            // one, and other takes the old list.
            add(other);
            list.Swap(other);
        }
        // Lookups between some changes and not others, so that hints go stale in every way.
        if (random() % 3 == 0)
            check(step);
    }
    // A final check runs after every change, whatever the random draws skipped.
    check(400);
}

} // namespace
