/*
 * Builds an ASCII DXF drawing as alternating group-code and value lines. DrawingWriter first
 * writes a TABLES section with one LAYER entry per row of Layers. It then writes an ENTITIES
 * section, where each bar becomes polylines: a POLYLINE header, its VERTEX entries, then SEQEND.
 * One handle counter numbers every POLYLINE, VERTEX and SEQEND in write order. Calling write a
 * second time on the same writer would append to the same lines and continue the handles.
 */
#include "exchange/DxfDrawing.h"

#include "platform/GeneralFormat.h"

#include <optional>

namespace korv {

namespace {

struct LayerEntry {
    const char* firstCode;
    const char* name;
    const char* colour;
};

// Each row gives the code line written before "LAYER", the layer name and the group 62 value, all
// written exactly as they stand.
const LayerEntry Layers[] = {
    {"  0   ", "0", "     7"},
    {"  0", "ESTRUTURA", "   7"},
    {"  0", "DIAGRAMAS", "     5"},
    {"  0", "DESLOCADA", "    125"},
};

const QString StructureLayer = QStringLiteral("ESTRUTURA");
const QString DiagramLayer = QStringLiteral("DIAGRAMAS");
const QString DeformedLayer = QStringLiteral("DESLOCADA");

// Every code and value line is written as it stands here, blanks included.
class DrawingWriter {
public:
    // The width is formatted once and reused for every structure polyline.
    explicit DrawingWriter(double width) : widthText(floatToStr(width)) {}

    QStringList write(const std::vector<DxfBar>& bars) {
        group("  0", "SECTION");
        group("  2    ", "TABLES");
        group("  0   ", "TABLE");
        group("  2  ", "LAYER");
        // Group 70 of the table holds its entry count; it matches the four rows of Layers, so
        // adding a layer means changing both.
        group(" 70  ", "     4");
        for (const LayerEntry& layer : Layers)
            appendLayer(layer);
        group("  0", "ENDTAB");
        group("  0", "ENDSEC");
        group("  0", "SECTION");
        group("  2", "ENTITIES");
        for (const DxfBar& bar : bars)
            appendBar(bar);
        group("  0", "ENDSEC");
        group("  0", "EOF");
        return lines;
    }

private:
    // Each call appends a code line and then a value line, so `lines` always holds an even number
    // of lines.
    void group(const char* code, const QString& value) {
        lines.append(QLatin1String(code));
        lines.append(value);
    }

    void appendLayer(const LayerEntry& layer) {
        group(layer.firstCode, "LAYER");
        group("  2", layer.name);
        group(" 70", "     0");
        group(" 62", layer.colour);
        group("  6", "CONTINUOUS");
    }

    void appendBar(const DxfBar& bar) {
        appendPolyline(bar.Structure, StructureLayer, widthText);
        // The two closing lines are written only with a diagram, in the order start, end, then the
        // curve.
        if (!bar.Diagram.empty()) {
            appendPolyline(bar.DiagramStart, DiagramLayer);
            appendPolyline(bar.DiagramEnd, DiagramLayer);
            appendPolyline(bar.Diagram, DiagramLayer);
        }
        if (!bar.DeformedShape.empty())
            appendPolyline(bar.DeformedShape, DeformedLayer);
    }

    void appendPolyline(const DxfPolyline& vertices, const QString& layer,
                        const std::optional<QString>& width = std::nullopt) {
        group("  0", "POLYLINE");
        group("  5", nextHandle());
        group("  100", "AcDbEntity");
        group("  8", layer);
        group("  100", "AcDb2dPolyline");
        group("  66", "     1");
        // Without a width, groups 40 and 41 (start and end width) are left out.
        if (width) {
            group("  40", *width);
            group("  41", *width);
        }
        // The header's point is written as 0, 0, 0; the vertices carry the coordinates.
        group(" 10", " 0");
        group(" 20", " 0");
        group(" 30", " 0");
        group("  70", "     2");
        for (const QVector3D& vertex : vertices)
            appendVertex(vertex);
        group(" 0", "SEQEND");
        group("  5", nextHandle());
        group("  100", "AcDbEntity");
        group(" 8", layer);
    }

    // Every vertex is written on the diagram layer, whatever its polyline's layer.
    void appendVertex(const QVector3D& vertex) {
        group(" 0", "VERTEX");
        group("  5", nextHandle());
        group("  100", "AcDbEntity");
        group("     8", DiagramLayer);
        group("  100", "AcDbVertex");
        group("  100", "AcDb2dVertex");
        group(" 10", floatToStr(vertex.x()));
        group(" 20", floatToStr(vertex.y()));
        group(" 30", " 0.0");
    }

    // The counter is incremented before use, so the first handle is 1.
    QString nextHandle() { return QString::number(++handle); }

    const QString widthText;
    int handle = 0;
    QStringList lines;
};

} // namespace

// A new writer per call makes each drawing's handles start again at 1.
QStringList dxfDrawing(const std::vector<DxfBar>& bars, double width) {
    return DrawingWriter(width).write(bars);
}

} // namespace korv
