// The straight lines of a DXF drawing become bars, each drawn as if the user had drawn it.
#include "app/Form1.h"

#include "exchange/DxfLineReader.h"
#include "platform/FileDialogs.h"
#include "platform/TextFileReader.h"
#include "scene/Lines.h"

#include <QToolButton>

#include <vector>

namespace {

// Only X and Y of a vertex are set; its Z stays.
void setVertexXY(korv::scene::Lines& line, int index, double x, double y) {
    QVector3D vertex = line.vertex(index);
    vertex.setX(static_cast<float>(x));
    vertex.setY(static_cast<float>(y));
    line.setVertex(index, vertex);
}

} // namespace

void TForm1::importDxf() {
    const std::optional<QString> fileName = korv::askOpenFileName({"Arquivo DXF|*.dxf", {}});
    if (!fileName)
        return;
    // The whole file is read before the first bar is drawn, so that a file refused halfway
    // leaves the model as it was.
    korv::TextFileReader file(*fileName);
    std::vector<korv::DxfLine> lines;
    korv::readDxfLines(file, [&lines](const korv::DxfLine& line) { lines.push_back(line); });
    const qint32 barsBefore = ElementCounter;
    for (const korv::DxfLine& line : lines) {
        setVertexXY(*LineBase, 0, line.X1, line.Y1);
        setVertexXY(*LineBase, 1, line.X2, line.Y2);
        NodeLine(0);
        LineBase->setVertex(0, QVector3D());
        LineBase->setVertex(1, QVector3D());
    }
    zoomAll();
    // Only an import that made a bar locks the command; after one that made none (its lines were
    // all in the model already) the right file can still be imported.
    if (ElementCounter == barsBefore)
        return;
    importDxfButton->setEnabled(false);
    dxfImportLocked = true;
    importDxfItem->setEnabled(false);
}
