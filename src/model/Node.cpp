/*
 * Makes nodes and their fifteen symbol lines, writes and reads node records, and puts nodes into
 * NodeList and the scene. A node is first made apart, by Build or by MakeNode from a read
 * NodeRecord, and only then adopted: AdoptNode adds it to the Nodes group and NodeList, then hangs
 * its symbol lines under NLoad or Vinculacao. Symbol vertices are offsets in units of
 * 1/SceneScale, so Rescale moves them again after a zoom. TNode::ReadFrom checks the record,
 * refuses a number NodeList already holds and raises NodeCounter to the number read.
 */
#include "model/Node.h"

#include "model/Lookups.h"
#include "model/ModelContext.h"
#include "model/ModelLists.h"
#include "model/NameLists.h"
#include "model/RecordChecks.h"
#include "platform/Error.h"
#include "platform/ValueStream.h"

#include "scene/Group.h"

#include <QStringBuilder>
#include <memory>

using korv::scene::Color;
using korv::scene::Lines;

namespace {

// Offsets are worked out in double precision and only the results stored as 32-bit floats.
QVector3D symbolPoint(const QVector3D& origin, const QPointF& offset, float scale) {
    // Example: scale 2 and offset (-3, 0) at origin (10, 5) give (8.5, 5); Z is copied from the
    // origin.
    const double unit = 1.0 / double(scale);
    return QVector3D(float(double(origin.x()) + offset.x() * unit),
                     float(double(origin.y()) + offset.y() * unit), origin.z());
}

} // namespace

TNode::TNode() : Sphere(korv::scene::Kind::Node) {
    for (int i = 0; i < NodeSymbolCount; ++i) {
        // The lines are members of the node's own array, not separate heap objects, so each is
        // marked as held by its owner before any group takes it.
        symbols[i].setHeldByOwner();
        // After this loop, the pointer field of each symbol points at its array slot; SymbolFields
        // lists the fields in NodeSymbol order.
        this->*SymbolFields[i] = &symbols[i];
    }
}

TNode::~TNode() = default;

void TNode::Build(const QVector3D& point, const Color& color, float radius, float scale,
                  qint32 number) {
    RWConec.clear();
    RWFList.clear();
    // Z is set to 0 whatever the point's Z is.
    setPosition(point.x(), point.y(), 0.0f);
    // Example: radius 0.3 at scale 2 gives 0.15, so the sphere keeps its size on screen.
    setRadius(radius / scale);
    RWIndex = number;
    setDiffuse(color);
    const QString digits = QString::number(number);
    // Example: number 12 gives "NodeName12", the form FindObject compares against and
    // TNode::ReadFrom's message names.
    setName(QLatin1StringView("NodeName") % digits);
    for (int i = 0; i < NodeSymbolCount; ++i) {
        const auto symbol = NodeSymbol(i);
        Lines* line = this->*SymbolFields[i];
        line->setName(NodeSymbolName(symbol, digits));
        line->setColor(color);
        // Only the moment arc is drawn as a cubic spline through its vertices.
        if (symbol == NodeSymbol::DMZ)
            line->setSplineMode(korv::scene::SplineMode::CubicSpline);
        const std::vector<QPointF>& offsets = NodeSymbolOffsets(symbol);
        line->reserveVertices(int(offsets.size()));
        for (const QPointF& offset : offsets)
            line->addVertex(symbolPoint(point, offset, scale));
        line->setVisible(false);
    }
}

std::vector<korv::scene::Object*> TNode::Symbols() {
    std::vector<korv::scene::Object*> lines;
    for (Lines& line : symbols)
        lines.push_back(&line);
    return lines;
}

void TNode::placeSymbolLines(const QVector3D& origin, float scale) {
    for (int i = 0; i < NodeSymbolCount; ++i) {
        const auto& offsets = NodeSymbolOffsets(NodeSymbol(i));
        Lines* line = this->*SymbolFields[i];
        // Rewrites in place the vertices Build added, one per offset, so each line keeps its
        // vertex count.
        for (int k = 0; k < int(offsets.size()); ++k)
            line->setVertex(k, symbolPoint(origin, offsets[k], scale));
    }
}

void TNode::Rescale(const Color& color, float scale) {
    setDiffuse(color);
    // Uses the same 0.3 base radius that MakeNode and AddNode pass to Build.
    setRadius(0.3f / scale);
    for (int i = 0; i < NodeSymbolCount; ++i)
        (this->*SymbolFields[i])->setColor(color);
    placeSymbolLines(position(), scale);
}

void TNode::PlaceSymbols() {
    const ModelContext& context = TheModelContext();
    for (int i = 0; i < NodeSymbolCount; ++i)
        (i < NodeLoadSymbolCount ? context.NLoad : context.Vinculacao)
            ->addChild(this->*SymbolFields[i]);
}

void TNode::ShowSupportSymbols() {
    // Hiding all nine first drops the lines of a previous restraint; a code without a case leaves
    // them all hidden.
    for (int i = NodeLoadSymbolCount; i < NodeSymbolCount; ++i)
        (this->*SymbolFields[i])->setVisible(false);
    // Example: UX 1, UY 1, RotZ 0 give code 110, which shows TVVinc and HHVinc.
    for (NodeSymbol symbol : SupportSymbolsShown(RestraintCode()))
        Symbol(symbol)->setVisible(true);
}

void TNode::ShowLoadSymbols(bool shown) {
    for (int i = 0; i < NodeLoadSymbolCount; ++i)
        (this->*SymbolFields[i])->setVisible(shown);
}

int TNode::ObjExist(const QString& name, int kind) const {
    // Kind 0 searches RWConec; any other kind searches RWFList.
    return int((kind == 0 ? RWConec : RWFList).indexOf(name));
}

void TNode::WriteTo(TWriter& writer) const {
    // Field order must match NodeRecord::ReadFrom exactly.
    writer.WriteInteger(RWIndex);
    WriteNameList(writer, RWConec);
    WriteNameList(writer, RWFList);
    writer.WriteInteger(RWUX);
    writer.WriteInteger(RWUY);
    writer.WriteInteger(RWRotZ);
    writer.WriteFloat(RWRecUX);
    writer.WriteFloat(RWRecUY);
    writer.WriteFloat(RWRecRotZ);
    writer.WriteSingle(x());
    writer.WriteSingle(y());
    writer.WriteSingle(z());
}

NodeRecord NodeRecord::ReadFrom(TReader& reader) {
    NodeRecord record;
    record.number = reader.ReadInteger();
    record.conec = ReadNameList(reader);
    record.fList = ReadNameList(reader);
    record.ux = reader.ReadInteger();
    record.uy = reader.ReadInteger();
    record.rotZ = reader.ReadInteger();
    record.recUX = reader.ReadFloat();
    record.recUY = reader.ReadFloat();
    record.recRotZ = reader.ReadFloat();
    // Read into separate statements so the stream order X, Y, Z holds; the order in which
    // constructor arguments are evaluated is unspecified.
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    const float z = reader.ReadSingle();
    record.point = QVector3D(x, y, z);
    CheckItemNumber("um nó", record.number);
    for (const qint32 flag : {record.ux, record.uy, record.rotZ})
        CheckFlag("o nó %1 tem a restrição", record.number, flag);
    return record;
}

TNode* TNode::ReadFrom(TReader& reader) {
    const NodeRecord record = NodeRecord::ReadFrom(reader);
    // Checked before anything is made, so a refused record leaves NodeList and the scene
    // unchanged.
    if (FindByNumber(*NodeList, record.number) != -1)
        throw korv::Error(
            QString("A component named NodeName%1 already exists").arg(record.number));
    TNode* node = AdoptNode(MakeNode(record));
    ModelContext& context = TheModelContext();
    // Never lowered: with the counter at 5, number 9 raises it to 9, while number 3 leaves it at
    // 5.
    context.NodeCounter = std::max(context.NodeCounter, record.number);
    return node;
}

std::unique_ptr<TNode> MakeNode(const NodeRecord& record) {
    const ModelContext& context = TheModelContext();
    auto node = std::make_unique<TNode>();
    node->Build(record.point, context.NodeColor, 0.3f, context.SceneScale(), record.number);
    node->RWUX = record.ux;
    node->RWUY = record.uy;
    node->RWRotZ = record.rotZ;
    node->RWRecUX = record.recUX;
    node->RWRecUY = record.recUY;
    node->RWRecRotZ = record.recRotZ;
    node->RWConec = record.conec;
    node->RWFList = record.fList;
    node->ShowSupportSymbols();
    if (!node->RWFList.isEmpty())
        node->ShowLoadSymbols(true);
    return node;
}

TNode* AdoptNode(std::unique_ptr<TNode> node) {
    // The unique_ptr is released only after the group, NodeList and the symbol groups have the
    // node.
    TheModelContext().Nodes->addChild(node.get());
    NodeList->Add(node.get());
    node->PlaceSymbols();
    return node.release();
}

TNode* AddNode(const QVector3D& point, qint32 number) {
    const ModelContext& context = TheModelContext();
    auto node = std::make_unique<TNode>();
    // A new node has no restraints or loads, so every symbol line stays hidden as Build left it.
    node->Build(point, context.NodeColor, 0.3f, context.SceneScale(), number);
    return AdoptNode(std::move(node));
}
