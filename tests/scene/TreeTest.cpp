/*
 * Checks the scene tree's parent and child bookkeeping. Inserting, moving, taking and deleting
 * children keep each child's own index and its parent's indexOf in step. Deleting an object
 * removes it from its parent, and objects marked held by their owner only leave the tree when
 * their parent dies. Visibility and the owning scene are found through ancestors, and kind()
 * reports the concrete class. The PickList tests show that entries for deleted objects read as
 * null, and that contains stays correct after appends, deaths and clears.
 */
#include "scene/Group.h"
#include "scene/Lines.h"
#include "scene/PickList.h"
#include "scene/Scene.h"
#include "scene/Sphere.h"

#include <gtest/gtest.h>

namespace {

using namespace korv::scene;

// Collects the children's names in order, so child order can be compared against a literal list.
QStringList childNames(const Object& parent) {
    QStringList names;
    for (const Object* child : parent.children())
        names << child->name();
    return names;
}

// Every child knows its position, however the children moved since it was last asked.
void expectPositionsKnown(const Object& parent) {
    // Checks both directions of the bookkeeping: each child's own index, and the parent's lookup
    // of that child by pointer.
    for (int i = 0; i < parent.childCount(); ++i) {
        EXPECT_EQ(parent.child(i)->index(), i) << parent.child(i)->name().toStdString();
        EXPECT_EQ(parent.indexOf(parent.child(i)), i);
    }
}

Sphere* namedSphere(Object& parent, const QString& name) {
    // add<Sphere> creates the sphere already attached to parent, so the caller only names it.
    auto* sphere = parent.add<Sphere>();
    sphere->setName(name);
    return sphere;
}

// A model object deriving from a scene class, as nodes and bars do.
class Bead : public Sphere {
public:
    // Passes Kind::Node to Sphere, so kind() reports this derived class rather than Kind::Sphere.
    Bead() : Sphere(Kind::Node) {}
};

TEST(SceneTree, ChildPositionsCanBeChosenAndChanged) {
    Group group;
    for (const char* name : {"a", "b", "c"})
        namedSphere(group, name);
    expectPositionsKnown(group);
    auto* d = new Sphere;
    d->setName("d");
    group.insertChild(1, d);
    EXPECT_EQ(childNames(group), QStringList({"a", "d", "b", "c"}));
    EXPECT_EQ(d->index(), 1);
    expectPositionsKnown(group);
    group.moveChild(0, 3);
    EXPECT_EQ(childNames(group), QStringList({"d", "b", "c", "a"}));
    expectPositionsKnown(group);
    // Inserting the existing child "c" at position 0 moves it rather than adding it twice, so the
    // count stays at four.
    group.insertChild(0, group.child(2)); // an own child moves to its new place
    EXPECT_EQ(childNames(group), QStringList({"c", "d", "b", "a"}));
    expectPositionsKnown(group);
    // Deleting a child directly, rather than through the group, must still leave every remaining
    // position correct.
    delete group.child(1);
    expectPositionsKnown(group);
    // A taken child has no position: its index() is -1 and the group's indexOf also gives -1.
    const std::unique_ptr<Object> taken = group.takeChild(0);
    EXPECT_EQ(taken->index(), -1);
    EXPECT_EQ(group.indexOf(taken.get()), -1);
    expectPositionsKnown(group);
}

TEST(SceneTree, DeletingAnObjectTakesItOutOfItsParent) {
    Group group;
    namedSphere(group, "a");
    Sphere* b = namedSphere(group, "b");
    namedSphere(group, "c");
    delete b;
    EXPECT_EQ(childNames(group), QStringList({"a", "c"}));
    std::unique_ptr<Object> taken = group.takeChild(0);
    EXPECT_EQ(taken->parent(), nullptr);
    EXPECT_EQ(childNames(group), QStringList({"c"}));
}

TEST(SceneTree, APartHeldByItsOwnerOutlivesADeletedParentAndLeavesItWhenItGoes) {
    Sphere part;
    // Marked as held by its owner, this stack object is only detached, not destroyed, when a
    // parent that holds it dies.
    part.setHeldByOwner();
    part.setName("part");
    {
        Group group;
        namedSphere(group, "a");
        group.addChild(&part);
        namedSphere(group, "b");
    }
    EXPECT_EQ(part.parent(), nullptr);

    Group group;
    {
        Sphere shortLived;
        shortLived.setHeldByOwner();
        group.addChild(&shortLived);
        group.addChild(&part);
        EXPECT_EQ(group.childCount(), 2);
    }
    EXPECT_EQ(childNames(group), QStringList({"part"}));
}

TEST(SceneTree, DetachingManyObjectsAtOnceKeepsTheOthersInOrder) {
    // A few leave one by one, many in one pass over the children; both keep the rest in order.
    for (const int leavingCount : {2, 40}) {
        Group group, other;
        std::vector<Object*> leaving;
        QStringList staying;
        // Spheres with i % 3 == 1 always stay; the others leave until leavingCount have been
        // picked. For leavingCount 2 there are six spheres: 0 and 2 leave, while 1, 3, 4 and 5
        // stay.
        for (int i = 0; i < 3 * leavingCount; ++i) {
            Sphere* sphere = namedSphere(group, QString::number(i));
            if (i % 3 == 1)
                staying << sphere->name();
            else if (int(leaving.size()) < leavingCount)
                leaving.push_back(sphere);
            else
                staying << sphere->name();
        }
        // An object under a different parent is included, so detachAll must handle several parents
        // in one call.
        leaving.push_back(namedSphere(other, "elsewhere"));
        Object::detachAll(leaving);
        EXPECT_EQ(childNames(group), staying) << leavingCount;
        EXPECT_EQ(other.childCount(), 0);
        // After detaching, none of these objects has a parent, so deleting them must leave the
        // group unchanged; this is checked again below.
        for (Object* object : leaving) {
            EXPECT_EQ(object->parent(), nullptr);
            delete object;
        }
        EXPECT_EQ(childNames(group), staying) << leavingCount;
    }
}

TEST(SceneTree, SetParentMovesAnObjectToTheEndOfItsNewParent) {
    Group from, to;
    Sphere* moving = namedSphere(from, "m");
    namedSphere(to, "x");
    // setParent removes the object from its old parent and appends it after the new parent's
    // existing children.
    moving->setParent(&to);
    EXPECT_EQ(from.childCount(), 0);
    EXPECT_EQ(childNames(to), QStringList({"x", "m"}));
    // A null parent detaches the object, and the test then deletes it itself.
    moving->setParent(nullptr);
    EXPECT_EQ(to.childCount(), 1);
    delete moving;
}

TEST(SceneTree, AnObjectIsShownOnlyWhenItAndAllItsAncestorsAreVisible) {
    Group outer;
    auto* inner = outer.add<Group>();
    auto* leaf = inner->add<Lines>();
    EXPECT_TRUE(leaf->shown());
    outer.setVisible(false);
    EXPECT_FALSE(leaf->shown());
    // visible() is the object's own flag and stays true; shown() also requires every ancestor to
    // be visible.
    EXPECT_TRUE(leaf->visible());
    outer.setVisible(true);
    inner->setVisible(false);
    EXPECT_FALSE(leaf->shown());
}

TEST(SceneTree, KindTellsTheExactClass) {
    Group group;
    EXPECT_EQ(group.add<Sphere>()->kind(), Kind::Sphere);
    EXPECT_EQ(group.add<Bead>()->kind(), Kind::Node);
    EXPECT_EQ(group.add<Lines>()->kind(), Kind::Lines);
    EXPECT_EQ(group.kind(), Kind::Group);
}

TEST(SceneTree, ObjectsFindTheirSceneThroughTheirAncestors) {
    Scene scene;
    auto* group = scene.root().add<Group>();
    auto* sphere = group->add<Sphere>();
    EXPECT_EQ(sphere->scene(), &scene);
    // Once detached from the tree, the sphere no longer reaches the scene through any ancestor.
    sphere->setParent(nullptr);
    EXPECT_EQ(sphere->scene(), nullptr);
    delete sphere;
}

TEST(PickListTest, AHitWhoseObjectWasDeletedReadsAsNull) {
    Group group;
    Sphere* a = namedSphere(group, "a");
    Sphere* b = namedSphere(group, "b");
    PickList list;
    list.append(a);
    list.append(b);
    // Only the copy is checked afterwards, showing that a copied list also learns when its objects
    // are deleted.
    PickList copy = list;
    delete a;
    EXPECT_EQ(copy.count(), 2);
    EXPECT_EQ(copy.hit(0), nullptr);
    EXPECT_EQ(copy.hit(1), b);
    EXPECT_TRUE(copy.contains(b));
    // A dead entry reads as null, but contains(nullptr) is still false.
    EXPECT_FALSE(copy.contains(nullptr));
}

// The selection is asked for each object of a pick before it is added; what was appended after
// the first question, and what died since, must be answered too.
TEST(PickListTest, ContainsFollowsAppendsAndDeaths) {
    Group group;
    Sphere* a = namedSphere(group, "a");
    Sphere* b = namedSphere(group, "b");
    Sphere* c = namedSphere(group, "c");
    PickList list;
    list.append(a);
    EXPECT_TRUE(list.contains(a));
    EXPECT_FALSE(list.contains(b));
    list.append(b);
    EXPECT_TRUE(list.contains(b));
    EXPECT_FALSE(list.contains(c));
    delete a;
    // The new object may reuse a's address, so contains must not match it through a's old entry.
    Sphere* born = namedSphere(group, "born"); // may take a's address
    EXPECT_FALSE(list.contains(born));
    list.append(born);
    EXPECT_TRUE(list.contains(born));
    // After clear, contains is false for earlier entries, and it works again for objects appended
    // later.
    list.clear();
    EXPECT_FALSE(list.contains(b));
    list.append(c);
    EXPECT_TRUE(list.contains(c));
    EXPECT_FALSE(list.contains(born));
}

} // namespace
