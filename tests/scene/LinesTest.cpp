/*
 * Tests how Lines turns its vertices into a drawn path, how far that path's extent reaches, and
 * how vertex colours are stored and blended. Each test builds a Lines, sets the spline mode before
 * adding vertices, and reads back path, pathExtent, pathColor or vertexColor. The counts checked
 * show that a spline path holds ten points per segment plus the last vertex, so vertex i sits at
 * path index 10 * i. In straight mode path index i is vertex i.
 */
#include "scene/Lines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using namespace korv::scene;

TEST(LinesPath, ASplinePassesThroughItsVerticesWithTenDivisionsPerSegment) {
    Lines lines;
    lines.setSplineMode(SplineMode::CubicSpline);
    const std::vector<QVector3D> vertices{
        {0, 1.75f, 0}, {1.125f, 1.4f, 0}, {1.75f, 0, 0}, {1.125f, -1.4f, 0}, {0, -1.75f, 0}};
    for (const QVector3D& v : vertices)
        lines.addVertex(v);
    const auto& path = lines.path();
    // Five vertices make four segments, so the path has 4 * 10 + 1 = 41 points.
    ASSERT_EQ(path.size(), 41u);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_NEAR(path[i * 10].x(), vertices[i].x(), 1e-6);
        EXPECT_NEAR(path[i * 10].y(), vertices[i].y(), 1e-6);
    }
    // Between the vertices the curve bulges outwards, away from the chords.
    const QVector3D mid = path[15];
    const QVector3D chordMid = (vertices[1] + vertices[2]) / 2;
    EXPECT_GT(mid.x(), chordMid.x() + 0.01f);
}

// The vertices (0,0), (2,1), (4,2) and (6,3) all lie on y = x / 2, so every interpolated point
// must stay on that line within 1e-5.
TEST(LinesPath, ANaturalSplineThroughPointsOnALineIsThatLine) {
    Lines lines;
    lines.setSplineMode(SplineMode::CubicSpline);
    for (int i = 0; i < 4; ++i)
        lines.addVertex(float(2 * i), float(i), 0);
    for (const QVector3D& p : lines.path())
        EXPECT_NEAR(p.y(), p.x() / 2, 1e-5);
}

TEST(LinesPath, StraightLinesAndTwoVertexSplinesRunFromVertexToVertex) {
    for (const SplineMode mode : {SplineMode::Straight, SplineMode::CubicSpline}) {
        Lines lines;
        lines.setSplineMode(mode);
        lines.addVertex(0, 0);
        lines.addVertex(3, 4);
        // With two vertices both modes yield only those two points, with no interpolated ones in
        // between.
        EXPECT_EQ(lines.path(), (std::vector<QVector3D>{{0, 0, 0}, {3, 4, 0}}));
    }
    Lines one;
    one.addVertex(1, 1);
    // A single vertex gives an empty path rather than one point.
    EXPECT_TRUE(one.path().empty());
}

// A spline's extent is found without its points: it must still hold every one of them, including
// where the curve swings past its vertices.
TEST(LinesPath, ASplinesExtentHoldsEveryPointOfItsPath) {
    const struct {
        const char* name;
        std::vector<QVector3D> vertices;
        bool swingsPastItsVertices;
    } cases[] = {
        {"a spike", {{0, 0, 0}, {1, 0, 0}, {2, 5, 0}, {3, 0, 0}, {4, 0, 0}}, true},
        {"a zigzag", {{0, 0, 0}, {1, 3, 0}, {2, -3, 0}, {3, 3, 0}, {4, -3, 0}, {5, 0, 0}}, true},
        {"a step", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}}, true},
        {"a spike across", {{0, 0, 0}, {0, 1, 0}, {5, 2, 0}, {0, 3, 0}, {0, 4, 0}}, true},
        {"an arc", {{0, 1.75f, 0}, {1.125f, 1.4f, 0}, {1.75f, 0, 0}, {1.125f, -1.4f, 0}}, false},
        {"rising and falling in depth", {{0, 0, 0}, {1, 0, 2}, {2, 0, -1}, {3, 0, 0}}, true},
        {"far from the origin, barely bent",
         {{1500, 300, 0.01f}, {1500.6f, 300.0001f, 0.01f}, {1501.2f, 300, 0.01f}},
         false},
        {"a straight run", {{0, 0, 0}, {1, 2, 0}, {2, 4, 0}}, false},
    };
    for (const auto& c : cases) {
        Lines lines;
        lines.setSplineMode(SplineMode::CubicSpline);
        for (const QVector3D& v : c.vertices)
            lines.addVertex(v);
        // The extent is checked before it is used. It bounds x and y on both sides but z only from
        // above, through maxZ.
        const auto extent = lines.pathExtent();
        ASSERT_TRUE(extent) << c.name;
        const Box& box = extent->box;
        bool pastTheVertices = false;
        for (const QVector3D& p : lines.path()) {
            EXPECT_LE(box.x0, p.x()) << c.name;
            EXPECT_GE(box.x1, p.x()) << c.name;
            EXPECT_LE(box.y0, p.y()) << c.name;
            EXPECT_GE(box.y1, p.y()) << c.name;
            EXPECT_GE(extent->maxZ, p.z()) << c.name;
            // A value is beyond when it exceeds every vertex or falls below every vertex on that
            // axis; axis 0, 1 and 2 index x, y and z.
            const auto beyond = [&](float value, int axis) {
                return std::none_of(c.vertices.begin(), c.vertices.end(),
                                    [&](const QVector3D& v) { return v[axis] <= value; }) ||
                       std::none_of(c.vertices.begin(), c.vertices.end(),
                                    [&](const QVector3D& v) { return v[axis] >= value; });
            };
            pastTheVertices =
                pastTheVertices || beyond(p.x(), 0) || beyond(p.y(), 1) || beyond(p.z(), 2);
        }
        EXPECT_EQ(pastTheVertices, c.swingsPastItsVertices) << c.name;
    }
}

TEST(LinesPath, EditingVerticesRenewsThePath) {
    Lines lines;
    lines.setSplineMode(SplineMode::CubicSpline);
    lines.addVertex(0, 0);
    lines.addVertex(1, 1);
    lines.addVertex(2, 0);
    // Three vertices give 21 points, and index 15 falls inside the segment that ends at vertex 2.
    // That segment's shape depends on vertex 1, so moving vertex 1 must change the point.
    const QVector3D before = lines.path()[15];
    lines.setVertex(1, QVector3D(1, 3, 0));
    EXPECT_NE(lines.path()[15], before);
    lines.clearVertices();
    EXPECT_TRUE(lines.path().empty());
}

TEST(LinesPath, SplineColoursBlendBetweenTheVertexColours) {
    Lines lines;
    lines.setSplineMode(SplineMode::CubicSpline);
    lines.setUseVertexColors(true);
    lines.addVertex({0, 0, 0}, {1, 0, 0, 0});
    lines.addVertex({1, 1, 0}, {0, 0, 1, 0});
    lines.addVertex({2, 0, 0}, {0, 1, 0, 0});
    // Indices 0, 10 and 20 sit on the vertices and take their colours exactly.
    EXPECT_EQ(lines.pathColor(0), (Color{1, 0, 0, 0}));
    EXPECT_EQ(lines.pathColor(10), (Color{0, 0, 1, 0}));
    // Index 5 is halfway between red and blue, so r and b are each 0.5.
    EXPECT_NEAR(lines.pathColor(5).r, 0.5f, 1e-6);
    EXPECT_NEAR(lines.pathColor(5).b, 0.5f, 1e-6);
    EXPECT_EQ(lines.pathColor(20), (Color{0, 1, 0, 0}));
}

TEST(LinesVertices, AVertexWithoutItsOwnColourTakesTheLineColour) {
    Lines lines;
    lines.setColor({0.4f, 0.4f, 0.4f, 1});
    lines.addVertex(0, 0);
    // The line colour is read at the moment the vertex is added.
    EXPECT_EQ(lines.vertexColor(0), (Color{0.4f, 0.4f, 0.4f, 1}));
}

TEST(LinesVertices, EachVertexKeepsTheColourItWasAddedWith) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const struct {
        const char* name;
        std::vector<Color> colours;
    } cases[] = {
        {"one colour", {red, red, red}},
        {"a different colour last", {red, red, blue}},
        {"a different colour in the middle", {red, blue, red}},
        {"a different colour first", {blue, red, red}},
    };
    // The cases put the odd colour first, in the middle, last or nowhere, so that no index in the
    // storage goes unchecked.
    for (const auto& c : cases) {
        Lines lines;
        lines.setColor(red);
        for (std::size_t i = 0; i < c.colours.size(); ++i)
            lines.addVertex(QVector3D(float(i), 0, 0), c.colours[i]);
        lines.setColor(blue); // the line's colour later on changes no vertex
        for (std::size_t i = 0; i < c.colours.size(); ++i) {
            EXPECT_EQ(lines.vertexColor(int(i)), c.colours[i]) << c.name << " " << i;
            EXPECT_EQ(lines.pathColor(int(i)), c.colours[i]) << c.name << " " << i;
        }

        // Vertices made afresh forget the earlier colours.
        lines.clearVertices();
        // These vertices are added without colours, so they take the line colour current at that
        // moment, which is now blue.
        lines.addVertex(0, 0);
        lines.addVertex(1, 0);
        EXPECT_EQ(lines.vertexColor(0), blue) << c.name;
        EXPECT_EQ(lines.vertexColor(1), blue) << c.name;
        // Only two vertices exist, so index 2 throws.
        EXPECT_THROW(lines.vertexColor(2), std::out_of_range) << c.name;

        // Vertices set in one step keep theirs too, and forget them when set afresh.
        const std::vector<QVector3D> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
        // Setting the vertices together with their colours stores one colour per vertex, just as
        // adding them one at a time does.
        lines.setVertices(points, c.colours);
        for (std::size_t i = 0; i < c.colours.size(); ++i)
            EXPECT_EQ(lines.vertexColor(int(i)), c.colours[i]) << c.name << " set " << i;
        // Without colours, the new vertices fall back to the line colour, and the extra third
        // vertex is gone.
        lines.setVertices({points[0], points[1]});
        EXPECT_EQ(lines.vertices(), (std::vector<QVector3D>{points[0], points[1]})) << c.name;
        EXPECT_EQ(lines.vertexColor(0), blue) << c.name;
        EXPECT_EQ(lines.vertexColor(1), blue) << c.name;
        EXPECT_THROW(lines.vertexColor(2), std::out_of_range) << c.name;
    }
}

} // namespace
