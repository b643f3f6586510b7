/*
 * Tests the symbol lines that AddNode builds for each node. There are six load-symbol lines and
 * nine support-symbol lines, named from the node's number and placed at offsets from it. The
 * offsets are divided by the camera's SceneScale at build time. Rescale rebuilds them for a new
 * scale and recolours the node and its symbols. ShowSupportSymbols picks support lines from the
 * RWUX, RWUY and RWRotZ flags, and ObjExist searches RWConec or RWFList. The node list owns each
 * node, so clearing it removes the node and its symbols from their groups.
 */
#include "ModelFixture.h"

#include "model/NodeSymbols.h"

#include <QPointF>
#include <algorithm>
#include <vector>

namespace {

using korv::scene::Color;
using korv::scene::Lines;

// Drops z so that symbols are compared as 2D points.
std::vector<QPointF> vertices(const Lines* line) {
    std::vector<QPointF> points;
    for (int i = 0; i < line->vertexCount(); ++i)
        points.emplace_back(line->vertex(i).x(), line->vertex(i).y());
    return points;
}

// The points stored as 32-bit floats, as the symbols store them.
std::vector<QPointF> shifted(const std::vector<QPointF>& offsets, QPointF origin, double unit) {
    std::vector<QPointF> points;
    for (QPointF p : offsets) {
        const QPointF exact = origin + p * unit;
        // Rounding through float makes the expected points equal to the stored ones, so EXPECT_EQ
        // needs no tolerance.
        points.emplace_back(float(exact.x()), float(exact.y()));
    }
    return points;
}

class NodeTest : public ModelFixture {};

TEST_F(NodeTest, SymbolsHaveTheirNamesAndVerticesAtScaleOne) {
    // The fixture's camera is at scale 1, so the offsets apply unchanged around (10, 5).
    TNode* n = AddNode(QVector3D(10, 5, 0), 12);
    const struct {
        Lines* line;
        const char* name;
        std::vector<QPointF> offsets;
    } cases[] = {
        {n->RWDFX, "LOADDWFX12", {{-3, 0}, {-0.5, 0}}},
        {n->RWSFX, "LOADDSFX12", {{-1.25, -0.25}, {-0.5, 0}, {-1.25, 0.25}}},
        {n->RWDFY, "LOADDWFY12", {{0, 3}, {0, 0.5}}},
        {n->RWSFY, "LOADDSFY12", {{-0.25, 2.25}, {0, 3}, {0.25, 2.25}}},
        {n->RWDMZ, "LOADDWMZ12", {{0, 1.75}, {1.125, 1.4}, {1.75, 0}, {1.125, -1.4}, {0, -1.75}}},
        {n->RWSMZ, "LOADDSMZ12", {{0.75, 2}, {0, 1.75}, {0.75, 1.5}}},
        {n->RWQVinc,
         "NodeName12QVinc",
         {{-0.9375, -0.9375},
          {0.9375, -0.9375},
          {0.9375, 0.9375},
          {-0.9375, 0.9375},
          {-0.9375, -0.9375}}},
        {n->RWTVVinc,
         "NodeName12TVVinc",
         {{-0.9375, -1.5625}, {0.9375, -1.5625}, {0, 0}, {-0.9375, -1.5625}}},
        {n->RWTHVinc,
         "NodeName12THVinc",
         {{-1.5625, -0.9375}, {0, 0}, {-1.5625, 0.9375}, {-1.5625, -0.9375}}},
        {n->RWEVinc,
         "NodeName12EVinc",
         {{-1.375, -0.875},
          {-1, -0.25},
          {-0.5, -0.25},
          {-0.875, -0.875},
          {-0.5, -0.25},
          {0, -0.25},
          {-0.375, -0.875},
          {0, -0.25},
          {0.5, -0.25},
          {0.125, -0.875},
          {0.5, -0.25},
          {1, -0.25},
          {0.625, -0.875}}},
        {n->RWRHVinc,
         "NodeName12RHVinc",
         {{-1.875, -1.375},
          {-1.25, -1},
          {-1.25, -0.5},
          {-1.875, -0.875},
          {-1.25, -0.5},
          {-1.25, 0},
          {-1.875, -0.375},
          {-1.25, 0},
          {-1.25, 0.5},
          {-1.875, 0.125},
          {-1.25, 0.5},
          {-1.25, 1},
          {-1.875, 0.625}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line->name(), c.name);
        EXPECT_EQ(vertices(c.line), shifted(c.offsets, {10, 5}, 1)) << c.name;
        // Only the moment arc RWDMZ uses CubicSpline; every other line uses another spline mode.
        EXPECT_EQ(c.line->splineMode() == korv::scene::SplineMode::CubicSpline, c.line == n->RWDMZ);
    }
    const struct {
        Lines* line;
        const char* name;
        QPointF first; // the first stroke end shows where the ground line lies
    } groundLines[] = {
        {n->RWLVVinc, "NodeName12LVVinc", {-1.375, -2.75}},
        {n->RWLHVinc, "NodeName12LHVinc", {-2.75, -1.375}},
        {n->RWHHVinc, "NodeName12HHVinc", {-1.375, -2.1875}},
        {n->RWRVVinc, "NodeName12RVVinc", {-1.375, -1.875}},
    };
    for (const auto& g : groundLines) {
        EXPECT_EQ(g.line->name(), g.name);
        // Each ground line has 13 vertices, and only the first is checked, which fixes where the
        // line lies.
        ASSERT_EQ(g.line->vertexCount(), 13);
        EXPECT_EQ(vertices(g.line)[0], QPointF(10, 5) + g.first) << g.name;
    }
}

TEST_F(NodeTest, SymbolsKeepTheirSizeOnScreen) {
    TNode* n = AddNode(QVector3D(10, 5, 0), 1);
    // At scale 1 the X shaft runs from 3 to 0.5 units left of the node: 10-3=7 and 10-0.5=9.5.
    EXPECT_EQ(vertices(n->RWDFX), (std::vector<QPointF>{{7, 5}, {9.5, 5}}));
    EXPECT_EQ(n->radius(), 0.3f);

    camera.SceneScale = 2;
    TNode* m = AddNode(QVector3D(10, 5, 0), 2);
    // Built at scale 2, the offsets halve: 10-1.5=8.5 and 10-0.25=9.75, and the radius drops from
    // 0.3 to 0.15.
    EXPECT_EQ(vertices(m->RWDFX), (std::vector<QPointF>{{8.5, 5}, {9.75, 5}}));
    EXPECT_EQ(m->radius(), 0.15f);

    // Zooming re-sizes every symbol, hidden ones too, to what Build makes at that scale.
    n->Rescale(context.NodeColor, 2);
    // n was built at scale 1. After Rescale to 2, each symbol, all of them hidden, matches the
    // same symbol of m, which was built at 2.
    for (int i = 0; i < NodeSymbolCount; ++i) {
        EXPECT_FALSE(n->Symbol(NodeSymbol(i))->visible());
        EXPECT_EQ(vertices(n->Symbol(NodeSymbol(i))), vertices(m->Symbol(NodeSymbol(i))));
    }
    EXPECT_EQ(n->radius(), 0.15f);
}

TEST_F(NodeTest, SymbolsLiveInTheirGroupsInBuildOrder) {
    TNode* n = AddNode(QVector3D(1, 2, 0), 4);
    EXPECT_EQ(n->name(), "NodeName4");
    EXPECT_EQ(n->RWIndex, 4);
    EXPECT_EQ(n->z(), 0.0f);
    EXPECT_EQ(n->diffuse(), context.NodeColor);
    EXPECT_EQ(context.Nodes->child(0), n);
    EXPECT_EQ((*NodeList)[0], n);
    const std::vector<Lines*> supports = {n->RWQVinc,  n->RWTVVinc, n->RWLVVinc,
                                          n->RWTHVinc, n->RWLHVinc, n->RWEVinc,
                                          n->RWHHVinc, n->RWRHVinc, n->RWRVVinc};
    const std::vector<Lines*> loads = {n->RWDFX, n->RWSFX, n->RWDFY, n->RWSFY, n->RWDMZ, n->RWSMZ};
    // Symbols are appended to their groups in build order: nine supports in Vinculacao and six
    // loads in NLoad.
    ASSERT_EQ(context.Vinculacao->childCount(), 9);
    ASSERT_EQ(context.NLoad->childCount(), 6);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(context.Vinculacao->child(i), supports[i]);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(context.NLoad->child(i), loads[i]);

    // Freeing the node frees its symbols with it.
    NodeList->Clear();
    // Clearing the list empties all three groups together.
    EXPECT_EQ(context.Nodes->childCount(), 0);
    EXPECT_EQ(context.Vinculacao->childCount(), 0);
    EXPECT_EQ(context.NLoad->childCount(), 0);
}

TEST_F(NodeTest, SymbolGroupsDeletedFirstLetTheSymbolsGoWithTheNode) {
    TNode* n = AddNode(QVector3D(1, 2, 0), 4);
    // Deleting the groups first leaves each symbol without a parent but still alive and named.
    // Clearing the list afterwards still frees the node.
    delete context.Vinculacao;
    delete context.NLoad;
    // The context keeps no pointers to the deleted groups.
    context.Vinculacao = context.NLoad = nullptr;
    for (int i = 0; i < NodeSymbolCount; ++i)
        EXPECT_EQ(n->Symbol(NodeSymbol(i))->parent(), nullptr);
    EXPECT_EQ(n->RWQVinc->name(), "NodeName4QVinc");
    NodeList->Clear();
    EXPECT_EQ(context.Nodes->childCount(), 0);
}

TEST_F(NodeTest, TheRestraintCodeChoosesTheSupportLines) {
    // A flag of 1 restrains a direction, and a flag of 2 acts like 0 and shows nothing. For
    // example, (1,1,0) pairs RWTVVinc with RWHHVinc, where (0,1,0) pairs it with RWLVVinc.
    TNode* n = AddNode(QVector3D(0, 0, 0), 1);
    const struct {
        int ux, uy, rotZ;
        std::vector<Lines*> shown;
    } cases[] = {
        {0, 0, 0, {}},
        {0, 0, 1, {n->RWQVinc}},
        {0, 1, 0, {n->RWTVVinc, n->RWLVVinc}},
        {0, 1, 1, {n->RWRVVinc}},
        {1, 0, 0, {n->RWTHVinc, n->RWLHVinc}},
        {1, 0, 1, {n->RWRHVinc}},
        {1, 1, 0, {n->RWTVVinc, n->RWHHVinc}},
        {1, 1, 1, {n->RWEVinc}},
        {0, 0, 2, {}},
        {2, 0, 0, {}},
    };
    for (const auto& c : cases) {
        n->RWUX = c.ux;
        n->RWUY = c.uy;
        n->RWRotZ = c.rotZ;
        n->ShowSupportSymbols();
        // Symbols from NodeLoadSymbolCount up to NodeSymbolCount are supports. The ones below are
        // load symbols, which ShowSupportSymbols leaves hidden.
        for (int i = NodeLoadSymbolCount; i < NodeSymbolCount; ++i) {
            Lines* line = n->Symbol(NodeSymbol(i));
            const bool expected = std::find(c.shown.begin(), c.shown.end(), line) != c.shown.end();
            EXPECT_EQ(line->visible(), expected)
                << n->RestraintCode() << " " << line->name().toStdString();
        }
        for (int i = 0; i < NodeLoadSymbolCount; ++i)
            EXPECT_FALSE(n->Symbol(NodeSymbol(i))->visible());
    }
}

TEST_F(NodeTest, ASelectedNodeTurnsRedWithAllItsSymbols) {
    TNode* n = AddNode(QVector3D(0, 0, 0), 1);
    n->RWUX = 1;
    n->ShowSupportSymbols();
    const Color red{1, 0, 0, 1};
    for (const Color& colour : {red, context.NodeColor}) {
        // Rescale with a colour paints the node and all fifteen symbols, and passing NodeColor
        // returns them to normal.
        n->Rescale(colour, 1);
        EXPECT_EQ(n->diffuse(), colour);
        for (int i = 0; i < NodeSymbolCount; ++i)
            EXPECT_EQ(n->Symbol(NodeSymbol(i))->color(), colour);
    }
    // Recolouring keeps the support line that was already shown.
    EXPECT_TRUE(n->RWTHVinc->visible());
}

TEST_F(NodeTest, ObjExistFindsNamesInEitherList) {
    TNode* n = AddNode(QVector3D(0, 0, 0), 1);
    n->RWConec = {"LineName1", "LineName7"};
    n->RWFList = {"P1"};
    // A second argument of 0 searches RWConec and 1 searches RWFList. The result is the position
    // in that list, here 1, or -1. The comparison is case-sensitive.
    EXPECT_EQ(n->ObjExist("LineName7", 0), 1);
    EXPECT_EQ(n->ObjExist("P1", 0), -1);
    EXPECT_EQ(n->ObjExist("P1", 1), 0);
    EXPECT_EQ(n->ObjExist("p1", 1), -1);
}

} // namespace
