// The DXF drawing of bars and their result lines, line by line.
#include "exchange/DxfDrawing.h"
#include "../editing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using korv::DxfBar;
using korv::DxfPolyline;

// These header lines are compared exactly, one element per line. That includes the trailing spaces
// and uneven padding in some of the group-code lines. The section holds the layer table with
// layers 0, ESTRUTURA, DIAGRAMAS and DESLOCADA, and it ends by opening the ENTITIES section.
const char* const Tables = R"(  0
SECTION
  2    
TABLES
  0   
TABLE
  2  
LAYER
 70  
     4
  0   
LAYER
  2
0
 70
     0
 62
     7
  6
CONTINUOUS
  0
LAYER
  2
ESTRUTURA
 70
     0
 62
   7
  6
CONTINUOUS
  0
LAYER
  2
DIAGRAMAS
 70
     0
 62
     5
  6
CONTINUOUS
  0
LAYER
  2
DESLOCADA
 70
     0
 62
    125
  6
CONTINUOUS
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
ENTITIES
)";

// One structure polyline with handle 1 on layer ESTRUTURA. Its width 0.02, under codes 40 and 41,
// comes from the 4.0/200 passed in by the test. Its two vertices, handles 2 and 3, are written on
// layer DIAGRAMAS, and SEQEND takes handle 4.
const char* const OneBarEntities = R"(  0
POLYLINE
  5
1
  100
AcDbEntity
  8
ESTRUTURA
  100
AcDb2dPolyline
  66
     1
  40
0.02
  41
0.02
 10
 0
 20
 0
 30
 0
  70
     2
 0
VERTEX
  5
2
  100
AcDbEntity
     8
DIAGRAMAS
  100
AcDbVertex
  100
AcDb2dVertex
 10
0
 20
0
 30
 0.0
 0
VERTEX
  5
3
  100
AcDbEntity
     8
DIAGRAMAS
  100
AcDbVertex
  100
AcDb2dVertex
 10
4
 20
0
 30
 0.0
 0
SEQEND
  5
4
  100
AcDbEntity
 8
ESTRUTURA
)";

// There is no newline after EOF, so the last element of the split list is "EOF" itself.
const char* const End = "  0\nENDSEC\n  0\nEOF";

// The split is on '\n' alone. Each raw string ends with a newline, so joining them starts the next
// one on a fresh line.
QStringList linesOf(const QString& text) {
    return text.split('\n');
}

QStringList drawing(const std::vector<DxfBar>& bars, double width) {
    return korv::dxfDrawing(bars, width);
}

// Only the structure line is filled in. The diagram and deformed-shape lists stay empty, so no
// result polylines are written.
DxfBar structureOnly(float x1, float y1, float x2, float y2) {
    DxfBar bar;
    bar.Structure = {{x1, y1, 0}, {x2, y2, 0}};
    return bar;
}

// The type, handle and layer of each entity, in order, and the x, y of each vertex.
struct Entity {
    QString type;
    QString handle;
    QString layer;
    // The defaulted equality lets EXPECT_EQ compare whole vectors of entities.
    bool operator==(const Entity&) const = default;
};

// The text is walked as pairs of group-code line and value line, starting just after "ENTITIES".
// For an entity at value line i+1, the handle value is at i+3 and the layer value at i+7, which
// skips the "100 AcDbEntity" pair in between. In the one-bar text, these are "1" and "ESTRUTURA".
std::vector<Entity> entitiesOf(const QStringList& lines) {
    std::vector<Entity> entities;
    const qsizetype first = lines.indexOf("ENTITIES") + 1;
    for (qsizetype i = first; i + 1 < lines.size(); i += 2) {
        const QString& value = lines[i + 1];
        if (value == "POLYLINE" || value == "VERTEX" || value == "SEQEND")
            entities.push_back({value, lines[i + 3], lines[i + 7]});
    }
    return entities;
}

TEST(DxfDrawing, OneBarWithoutResultLines) {
    const QStringList expected = linesOf(QString(Tables) + OneBarEntities + End);
    // The width 4.0/200 comes out as the 0.02 written under codes 40 and 41.
    EXPECT_EQ(drawing({structureOnly(0, 0, 4, 0)}, 4.0 / 200), expected);
}

TEST(DxfDrawing, NoBarsIsTheTablesAndTheEnd) {
    EXPECT_EQ(drawing({}, 0), linesOf(QString(Tables) + End));
}

TEST(DxfDrawing, DiagramIsThreePolylinesAndDeformedShapeOne) {
    DxfBar bar = structureOnly(0, 0, 6, 0);
    bar.DiagramStart = {{0, 0, 0}, {0, 1, 0}};
    bar.DiagramEnd = {{6, 0, 0}, {6, -1, 0}};
    bar.Diagram = {{0, 1, 0}, {2, 0.5f, 0}, {4, -0.5f, 0}, {6, -1, 0}};
    bar.DeformedShape = {{0, 0, 0}, {3, -0.25f, 0}, {6, 0, 0}};
    const QStringList lines = drawing({bar, structureOnly(6, 0, 6, 3)}, 0.03);

    // Builds the expected entities for one polyline with handle h and n vertices. The polyline
    // takes h, its vertices take h+1..h+n, all on DIAGRAMAS whatever the polyline's layer, and
    // SEQEND takes h+n+1. A polyline therefore uses n+2 handles.
    const auto polyline = [](int handle, const char* layer, int vertices) {
        std::vector<Entity> entities = {{"POLYLINE", QString::number(handle), layer}};
        for (int v = 1; v <= vertices; ++v)
            entities.push_back({"VERTEX", QString::number(handle + v), "DIAGRAMAS"});
        entities.push_back({"SEQEND", QString::number(handle + vertices + 1), layer});
        return entities;
    };
    std::vector<Entity> expected;
    // Structure 1..4; diagram start, end and curve 5..8, 9..12, 13..18 (n + 10 handles for n
    // diagram vertices); deformed shape 19..23; the second bar 24..27.
    for (const auto& part :
         {polyline(1, "ESTRUTURA", 2), polyline(5, "DIAGRAMAS", 2), polyline(9, "DIAGRAMAS", 2),
          polyline(13, "DIAGRAMAS", 4), polyline(19, "DESLOCADA", 3), polyline(24, "ESTRUTURA", 2)})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(entitiesOf(lines), expected);

    // Only the structure polylines carry the width.
    EXPECT_EQ(lines.count("  40"), 2);
    EXPECT_EQ(lines.count("0.03"), 4);
    // The vertices in order, each polyline's own.
    QStringList xy;
    // A " 10" followed by " 0", with its leading space, is the polyline header's point. Vertex x
    // values have no leading space, so this check keeps only the vertices. Their y is two lines
    // further on, after " 20".
    for (qsizetype i = 0; i + 3 < lines.size(); ++i)
        if (lines[i] == " 10" && lines[i + 1] != " 0")
            xy << lines[i + 1] + "," + lines[i + 3];
    // Order: the first structure, diagram start, diagram end, the diagram curve, the deformed
    // shape, and then the second structure.
    EXPECT_EQ(xy, QStringList({"0,0", "6,0", "0,0", "0,1", "6,0", "6,-1", "0,1", "2,0.5", "4,-0.5",
                               "6,-1", "0,0", "3,-0.25", "6,0", "6,0", "6,3"}));
    EXPECT_EQ(lines.mid(lines.size() - 4), linesOf(End));
}

TEST(DxfDrawing, CoordinatesInTheGeneralNumberForm) {
    // A coordinate is printed as the float's value as a double, with up to 15 significant digits.
    // E notation is used for very small or very large values, and -0 is printed as "0". For
    // example, 0.1f prints as 0.100000001490116, the float's own value.
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {2, "2"},
        {0.03125f, "0.03125"},
        {0.1f, "0.100000001490116"},
        {0x1p-17f, "7.62939453125E-6"},
        {-2.5f, "-2.5"},
        {1e20f, "1.00000002004088E20"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {123456.75f, "123456.75"},
    };
    for (const Case& c : cases) {
        // With a bar from (value,1) to (1,value), the first vertex's x and the second vertex's y
        // both carry the value. Each VERTEX entity here is 18 lines long, so the x is 12 lines
        // after VERTEX and the second vertex's y is 14 + 18 lines after it.
        const QStringList lines = drawing({structureOnly(c.value, 1, 1, c.value)}, 1);
        const qsizetype vertex = lines.indexOf("VERTEX");
        EXPECT_EQ(lines[vertex + 12], c.text) << "x of " << c.value;
        EXPECT_EQ(lines[vertex + 14 + 18], c.text) << "y of " << c.value;
    }
    const QStringList lines = drawing({structureOnly(0, 0, 1, 0)}, 0.1);
    // Unlike the 0.1f coordinate above, the width is printed as the plain "0.1".
    EXPECT_EQ(lines[lines.indexOf("  40") + 1], "0.1") << "the width is a 64-bit value";
}

} // namespace
