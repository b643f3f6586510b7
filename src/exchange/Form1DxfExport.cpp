// The structure and the result lines of the last display as a DXF drawing in the DXF text window.
#include "app/Form1.h"
#include "app/Forms.h"

#include "exchange/DxfDrawing.h"
#include "exchange/DxfTextWindow.h"
#include "model/Element.h"
#include "model/ModelLists.h"

#include <QPlainTextEdit>

namespace {

korv::DxfPolyline allVertices(const korv::scene::Lines& line) {
    korv::DxfPolyline vertices;
    vertices.reserve(static_cast<std::size_t>(line.vertexCount()));
    for (int i = 0; i < line.vertexCount(); ++i)
        vertices.push_back(line.vertex(i));
    return vertices;
}

// A closing line of a diagram is its first two vertices.
korv::DxfPolyline firstTwoVertices(const korv::scene::Lines& line) {
    return {line.vertex(0), line.vertex(1)};
}

korv::DxfBar barDrawing(const TElement& bar) {
    korv::DxfBar drawing;
    drawing.Structure = firstTwoVertices(bar);
    if (bar.RWDiagram->vertexCount() > 0) {
        drawing.DiagramStart = firstTwoVertices(*bar.RWDBorderI);
        drawing.DiagramEnd = firstTwoVertices(*bar.RWDBorderF);
        drawing.Diagram = allVertices(*bar.RWDiagram);
    }
    drawing.DeformedShape = allVertices(*bar.RWFinalPos);
    return drawing;
}

// The structure lines are drawn a two-hundredth of the longest bar wide, as the last run recorded
// it; before any run there is no such length and they are drawn without width.
double structureWidth(const ResultRows& combinationExtremes) {
    if (combinationExtremes.empty() || combinationExtremes[0].empty())
        return 0;
    return combinationExtremes[0][0] / 200;
}

} // namespace

void TForm1::exportDxfText() {
    std::vector<korv::DxfBar> bars;
    bars.reserve(static_cast<std::size_t>(ElementList->Count()));
    for (const TElement* bar : *ElementList)
        bars.push_back(barDrawing(*bar));
    const QStringList lines = korv::dxfDrawing(bars, structureWidth(CombEffortExt));
    Form10->drawingText->setPlainText(lines.join(QLatin1Char('\n')));
    Form10->exec();
}

void TForm1::showDxfTextWindow() {
    Form10->exec();
}
