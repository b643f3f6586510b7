/*
 * Checks how a bar element builds and keeps up its scene parts: the orientation chevron, two hinge
 * discs, three load planes and six result lines. Each test builds nodes and a bar through the
 * fixture's node and bar helpers. It then reads positions, sizes, names, groups and visibility
 * back from those parts. Placement follows from the bar's length and direction, and the chevron
 * and disc sizes follow from the zoom passed to Rescale. Visibility is refreshed by calling
 * ShowHingeDiscs or ShowLoadPlanes after the hinge flags or load name lists change.
 */
#include "ModelFixture.h"

#include <QPointF>
#include <cmath>

namespace {

using korv::scene::Color;
using korv::scene::Lines;
using korv::scene::Plane;

// Drops z so scene positions can be compared with plane coordinates.
QPointF at(const korv::scene::Object* object) {
    return {object->x(), object->y()};
}

QPointF vertexAt(const Lines* line, int i) {
    return {line->vertex(i).x(), line->vertex(i).y()};
}

// Compares each coordinate within an absolute tolerance, because values such as 10/6 never come
// out exact in float geometry.
bool near(QPointF a, QPointF b, double tolerance = 1e-5) {
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

class ElementTest : public ModelFixture {
protected:
    // Coordinates are narrowed to float for the fixture's node helper. Each call adds two fresh
    // nodes, so each bar built in a loop stands on its own.
    TElement* barFrom(QPointF start, QPointF end) {
        TNode* a = node(float(start.x()), float(start.y()));
        TNode* b = node(float(end.x()), float(end.y()));
        return bar(a, b);
    }
};

TEST_F(ElementTest, AHorizontalBarPlacesItsPartsAroundIt) {
    TElement* e = barFrom({0, 0}, {10, 0});
    // The first bar of a fresh model is named LineName1 and joins nodes 1 and 2; RWComp holds its
    // length, 10.
    EXPECT_EQ(e->name(), "LineName1");
    EXPECT_EQ(e->RWComp, 10);
    EXPECT_EQ(e->RWNodeI, 1);
    EXPECT_EQ(e->RWNodeF, 2);
    EXPECT_EQ(e->color(), context.ElementColor);
    EXPECT_EQ(e->width(), 1.0f);
    ASSERT_EQ(e->RWMemberOrient->vertexCount(), 3);
    // At zoom 1 the chevron sits at the midpoint 5, spans 0.5 to each side, and has its tip 1.5
    // further along, at 6.5.
    EXPECT_TRUE(near(vertexAt(e->RWMemberOrient, 0), {5, 0.5}));
    EXPECT_TRUE(near(vertexAt(e->RWMemberOrient, 1), {6.5, 0}));
    EXPECT_TRUE(near(vertexAt(e->RWMemberOrient, 2), {5, -0.5}));
    // Each disc sits 0.65 in from its end: at 0.65 and at 10 − 0.65 = 9.35.
    EXPECT_TRUE(near(at(e->RWDRotI), {0.65, 0}));
    EXPECT_TRUE(near(at(e->RWDRotF), {9.35, 0}));
    EXPECT_FLOAT_EQ(e->RWDRotI->innerRadius(), 0.35f);
    EXPECT_FLOAT_EQ(e->RWDRotI->outerRadius(), 0.5f);
    // The local and temperature planes sit at one sixth and five sixths of the length, and the
    // global plane sits at mid-length. All three are 0.4 across, which is L/25 for a horizontal
    // bar.
    EXPECT_TRUE(near(at(e->RWLocal), {10.0 / 6, 0.4}));
    EXPECT_TRUE(near(at(e->RWTemp), {50.0 / 6, 0.4}));
    EXPECT_TRUE(near(at(e->RWGlobal), {5, 0.4}));
    for (const Plane* p : {e->RWLocal, e->RWGlobal, e->RWTemp}) {
        EXPECT_FLOAT_EQ(p->width(), 2);
        EXPECT_FLOAT_EQ(p->height(), 10.0f / 15);
        EXPECT_EQ(p->rollAngle(), 0.0f);
        EXPECT_FALSE(p->texture().isNull());
    }
}

TEST_F(ElementTest, PartsAreNamedAndLookAsBuilt) {
    TElement* e = barFrom({0, 0}, {3, 4});
    // Pairs each part with its expected name, its visibility right after construction and its
    // parent group.
    const struct {
        const korv::scene::Object* part;
        const char* name;
        bool visible;
        korv::scene::Group* group;
    } cases[] = {
        {e->RWMemberOrient, "MemberOrientLineName1", true, context.MemberOrientation},
        {e->RWLocal, "LoadL1", false, context.DLoad},
        {e->RWGlobal, "LoadG1", false, context.DLoad},
        {e->RWTemp, "LoadT1", false, context.DLoad},
        {e->RWDRotI, "DRotILineName1", false, context.Rotula},
        {e->RWDRotF, "DRotFLineName1", false, context.Rotula},
        {e->RWFinalPos, "FinalPosLineName1", true, context.FinalPosition},
        {e->RWDiagram, "DiagramLineName1", true, context.Diagram},
        {e->RWDBorderI, "DBorderILineName1", true, context.Diagram},
        {e->RWDBorderF, "DBorderFLineName1", true, context.Diagram},
        {e->RWDBorderM, "DBorderMLineName1", true, context.Diagram},
        {e->RWColorDiagram, "ColorDiagramLineName1", true, context.ColorDiagram},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.part->name(), c.name);
        EXPECT_EQ(c.part->visible(), c.visible) << c.name;
        EXPECT_EQ(c.part->parent(), c.group) << c.name;
    }
    // The result lines start with no vertices. The three that draw curves use cubic splines and
    // the three border lines do not. Only the colour diagram is wider and takes its colours per
    // vertex.
    const Lines* results[] = {e->RWFinalPos, e->RWDiagram,  e->RWDBorderI,
                              e->RWDBorderF, e->RWDBorderM, e->RWColorDiagram};
    for (const Lines* line : results) {
        EXPECT_EQ(line->vertexCount(), 0);
        EXPECT_EQ(line->color(), context.ElementColor);
        const bool spline =
            line == e->RWFinalPos || line == e->RWDiagram || line == e->RWColorDiagram;
        EXPECT_EQ(line->splineMode() == korv::scene::SplineMode::CubicSpline, spline);
        EXPECT_EQ(line->width(), line == e->RWColorDiagram ? 2.0f : 1.0f);
        EXPECT_EQ(line->useVertexColors(), line == e->RWColorDiagram);
    }
    EXPECT_EQ(e->RWMemberOrient->color(), context.ElementColor);
    EXPECT_EQ(e->RWDRotI->diffuse(), context.ElementColor);
}

// The roll angle follows the bar's direction in degrees. A bar going left and down gives 225
// rather than −135, while one going right and down gives −45, and one going straight down gives
// −90.
TEST_F(ElementTest, LoadPlanesTurnWithTheBar) {
    const struct {
        QPointF start, end;
        float rotation;
    } cases[] = {
        {{0, 0}, {10, 0}, 0},   {{10, 0}, {0, 0}, 180},  {{0, 0}, {0, 10}, 90},
        {{0, 10}, {0, 0}, -90}, {{0, 0}, {-1, -1}, 225}, {{0, 0}, {1, 1}, 45},
        {{0, 0}, {1, -1}, -45}, {{0, 0}, {-1, 1}, 135},  {{2, 2}, {-1, 2}, 180},
    };
    for (const auto& c : cases) {
        TElement* e = barFrom(c.start, c.end);
        // The end point is streamed so a failing row can be identified.
        EXPECT_NEAR(e->RWLocal->rollAngle(), c.rotation, 1e-4) << c.end.x() << "," << c.end.y();
        EXPECT_EQ(e->RWTemp->rollAngle(), e->RWLocal->rollAngle());
        // The global plane never turns, whatever the bar's direction.
        EXPECT_EQ(e->RWGlobal->rollAngle(), 0.0f);
    }
}

TEST_F(ElementTest, PlanesLieLeftOfTheBar) {
    // Reversing the bar swaps the local and temperature planes end for end. It also moves every
    // plane to −0.4, since planes lie to the left of the direction from first to second node. The
    // chevron tip now points back, to 5 − 1.5 = 3.5.
    TElement* back = barFrom({10, 0}, {0, 0});
    EXPECT_TRUE(near(at(back->RWLocal), {50.0 / 6, -0.4}));
    EXPECT_TRUE(near(at(back->RWTemp), {10.0 / 6, -0.4}));
    EXPECT_TRUE(near(at(back->RWGlobal), {5, -0.4}));
    EXPECT_TRUE(near(vertexAt(back->RWMemberOrient, 1), {3.5, 0}));

    TElement* up = barFrom({0, 0}, {0, 10});
    // For an upright bar the global plane moves L/10 = 1 across, to x = −1, while the local plane
    // stays 0.4 across.
    EXPECT_TRUE(near(at(up->RWGlobal), {-1, 5}));
    EXPECT_TRUE(near(at(up->RWLocal), {-0.4, 10.0 / 6}));

    // A slanted bar: L/25 across for its horizontal share, L/10 for its upright share.
    TElement* slant = barFrom({0, 0}, {3, 4});
    // Worked example: L = 5, cos = 0.6 and sin = 0.8, so offset = 0.12 + 0.4 = 0.52. Moving along
    // the left normal (−0.8, 0.6) from the midpoint (1.5, 2) gives (1.084, 2.312).
    const double offset = 5 * (0.6 / 25 + 0.8 / 10);
    EXPECT_TRUE(near(at(slant->RWGlobal), {1.5 - offset * 0.8, 2 + offset * 0.6}));
}

TEST_F(ElementTest, ZoomingResizesChevronAndDiscsButNotPlanes) {
    TElement* e = barFrom({0, 0}, {10, 0});
    const QPointF localBefore = at(e->RWLocal);
    const float widthBefore = e->RWLocal->width();
    // Rescale's second argument divides the chevron and disc sizes. At 2, the half-width 0.5
    // becomes 0.25, the tip offset 1.5 becomes 0.75, the radii 0.35 and 0.5 become 0.175 and 0.25,
    // and the disc inset 0.65 becomes 0.325. The planes keep their place and width.
    e->Rescale(context.ElementColor, 2);
    EXPECT_TRUE(near(vertexAt(e->RWMemberOrient, 0), {5, 0.25}));
    EXPECT_TRUE(near(vertexAt(e->RWMemberOrient, 1), {5.75, 0}));
    EXPECT_TRUE(near(vertexAt(e->RWMemberOrient, 2), {5, -0.25}));
    EXPECT_FLOAT_EQ(e->RWDRotF->innerRadius(), 0.175f);
    EXPECT_FLOAT_EQ(e->RWDRotF->outerRadius(), 0.25f);
    EXPECT_TRUE(near(at(e->RWDRotI), {0.325, 0}));
    EXPECT_TRUE(near(at(e->RWDRotF), {9.675, 0}));
    EXPECT_EQ(at(e->RWLocal), localBefore);
    EXPECT_EQ(e->RWLocal->width(), widthBefore);
}

TEST_F(ElementTest, ASelectedBarTurnsRedWithItsDiscsButNotItsChevron) {
    TElement* e = barFrom({0, 0}, {10, 0});
    // Only the start hinge is set, so only the start disc should show, although both discs take
    // the new colour.
    e->RWRotI = 1;
    e->ShowHingeDiscs();
    const Color red{1, 0, 0, 1};
    // Passing red recolours the bar and both discs, while the chevron keeps context.ElementColor.
    e->Rescale(red, 1);
    EXPECT_EQ(e->color(), red);
    EXPECT_EQ(e->RWDRotI->diffuse(), red);
    EXPECT_EQ(e->RWDRotF->diffuse(), red);
    EXPECT_EQ(e->RWMemberOrient->color(), context.ElementColor);
    EXPECT_TRUE(e->RWDRotI->visible());
    EXPECT_FALSE(e->RWDRotF->visible());
}

TEST_F(ElementTest, VisibilityFollowsHingesAndLoadNames) {
    TElement* e = barFrom({0, 0}, {10, 0});
    // An end hinge and a temperature name should show the end disc and the temperature plane. The
    // second half shows that clearing them and refreshing hides both again.
    e->RWRotF = 1;
    e->RWLTemp = {"T1"};
    e->ShowHingeDiscs();
    e->ShowLoadPlanes();
    EXPECT_FALSE(e->RWDRotI->visible());
    EXPECT_TRUE(e->RWDRotF->visible());
    EXPECT_TRUE(e->RWTemp->visible());
    EXPECT_FALSE(e->RWLocal->visible() || e->RWGlobal->visible());
    e->RWRotF = 0;
    e->RWLTemp.clear();
    e->ShowHingeDiscs();
    e->ShowLoadPlanes();
    EXPECT_FALSE(e->RWDRotF->visible() || e->RWTemp->visible());
}

TEST_F(ElementTest, FreeingABarFreesItsParts) {
    barFrom({0, 0}, {10, 0});
    // Each bar owns three load planes, which make up DLoad's three children.
    EXPECT_EQ(context.DLoad->childCount(), 3);
    // Clearing the element list removes each bar's parts from every group but leaves the nodes in
    // place.
    ElementList->Clear();
    for (auto* group : {context.Elements, context.DLoad, context.Rotula, context.MemberOrientation,
                        context.FinalPosition, context.Diagram, context.ColorDiagram})
        EXPECT_EQ(group->childCount(), 0);
    EXPECT_EQ(NodeList->Count(), 2);
}

TEST_F(ElementTest, ObjExistLooksInTheListOfItsKind) {
    TElement* e = barFrom({0, 0}, {10, 0});
    e->RWLGlobal = {"g"};
    e->RWLLocal = {"x", "l"};
    e->RWLTemp = {"t"};
    // Kind 0 searches the global names, 1 the local names and 2 the temperature names. The result
    // is the index within that one list, or −1. "l" is at index 1 after "x", "g" is not found
    // among the locals, and "T" does not match "t".
    EXPECT_EQ(e->ObjExist("g", 0), 0);
    EXPECT_EQ(e->ObjExist("l", 1), 1);
    EXPECT_EQ(e->ObjExist("t", 2), 0);
    EXPECT_EQ(e->ObjExist("g", 1), -1);
    EXPECT_EQ(e->ObjExist("T", 2), -1);
}

} // namespace
