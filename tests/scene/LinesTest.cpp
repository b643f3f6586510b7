#include "scene/Lines.h"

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
        EXPECT_EQ(lines.path(), (std::vector<QVector3D>{{0, 0, 0}, {3, 4, 0}}));
    }
    Lines one;
    one.addVertex(1, 1);
    EXPECT_TRUE(one.path().empty());
}

TEST(LinesPath, EditingVerticesRenewsThePath) {
    Lines lines;
    lines.setSplineMode(SplineMode::CubicSpline);
    lines.addVertex(0, 0);
    lines.addVertex(1, 1);
    lines.addVertex(2, 0);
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
    const auto& colors = lines.pathColors();
    EXPECT_EQ(colors[0], (Color{1, 0, 0, 0}));
    EXPECT_EQ(colors[10], (Color{0, 0, 1, 0}));
    EXPECT_NEAR(colors[5].r, 0.5f, 1e-6);
    EXPECT_NEAR(colors[5].b, 0.5f, 1e-6);
    EXPECT_EQ(colors[20], (Color{0, 1, 0, 0}));
}

TEST(LinesVertices, AVertexWithoutItsOwnColourTakesTheLineColour) {
    Lines lines;
    lines.setColor({0.4f, 0.4f, 0.4f, 1});
    lines.addVertex(0, 0);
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
    for (const auto& c : cases) {
        Lines lines;
        lines.setColor(red);
        for (std::size_t i = 0; i < c.colours.size(); ++i)
            lines.addVertex(QVector3D(float(i), 0, 0), c.colours[i]);
        lines.setColor(blue); // the line's colour later on changes no vertex
        for (std::size_t i = 0; i < c.colours.size(); ++i)
            EXPECT_EQ(lines.vertexColor(int(i)), c.colours[i]) << c.name << " " << i;
        EXPECT_EQ(lines.pathColors(), c.colours) << c.name;

        // Vertices made afresh forget the earlier colours.
        lines.clearVertices();
        lines.addVertex(0, 0);
        lines.addVertex(1, 0);
        EXPECT_EQ(lines.vertexColor(0), blue) << c.name;
        EXPECT_EQ(lines.vertexColor(1), blue) << c.name;
        EXPECT_THROW(lines.vertexColor(2), std::out_of_range) << c.name;
    }
}

} // namespace
