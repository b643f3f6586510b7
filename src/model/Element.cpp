/*
 * Creates bars, either between two nodes or from a read record, and writes and reads bar records.
 * ReadFrom validates the record through ElementRecord::ReadFrom, looks up both nodes and rejects a
 * duplicate number. MakeElement then builds the bar and AdoptElement inserts it into the Elements
 * group and ElementList, places its parts and gives up ownership. All of these read the colour,
 * the scale and the groups from the shared model context.
 */
#include "model/Element.h"

#include "model/Lookups.h"
#include "model/ModelContext.h"
#include "model/ModelLists.h"
#include "model/NameLists.h"
#include "model/Node.h"
#include "model/RecordChecks.h"
#include "platform/Error.h"
#include "platform/ValueStream.h"

#include "scene/Group.h"

#include <QStringBuilder>
#include <cmath>
#include <memory>

using korv::scene::Color;

// The parts are members of the bar, not separate heap objects, so each is marked as held by its
// owner before any group takes it.
TElement::TElement() : Lines(korv::scene::Kind::Element) {
    for (korv::scene::Object* part : Parts())
        part->setHeldByOwner();
}

TElement::~TElement() = default;

std::vector<korv::scene::Object*> TElement::Parts() {
    return {&parts.memberOrient, &parts.local,   &parts.global,   &parts.temp,
            &parts.rotI,         &parts.rotF,    &parts.finalPos, &parts.diagram,
            &parts.borderI,      &parts.borderF, &parts.borderM,  &parts.colorDiagram};
}

void TElement::Build(const TNode& start, const TNode& end, float width, const Color& color,
                     qint32 number, float scale) {
    // Vertex 0 is the start and vertex 1 is the end. buildParts reads them back through its Frame,
    // so they must be added before buildParts runs.
    reserveVertices(2);
    addVertex(start.x(), start.y(), 0.0f);
    addVertex(end.x(), end.y(), 0.0f);
    // The differences are taken in double: nodes at (0,0) and (3,4) give RWComp = 5.
    const double dx = double(end.x()) - double(start.x());
    const double dy = double(end.y()) - double(start.y());
    RWComp = std::sqrt(dx * dx + dy * dy);
    setWidth(width);
    RWIndex = number;
    RWNodeI = start.RWIndex;
    RWNodeF = end.RWIndex;
    setColor(color);
    // The scene name must be set before buildParts, which builds the part names from it.
    // ReadFrom's duplicate message uses the same "LineName<n>" form.
    setName(QLatin1StringView("LineName") % QString::number(number));
    // The lists are emptied, so a built bar carries no loads until a caller such as MakeElement
    // copies them in after Build.
    RWLLocal.clear();
    RWLGlobal.clear();
    RWLTemp.clear();
    buildParts(width, color, scale);
}

int TElement::ObjExist(const QString& name, int kind) const {
    // Kind 0 picks RWLGlobal, 1 picks RWLLocal and any other value picks RWLTemp.
    const QStringList& names = kind == 0 ? RWLGlobal : kind == 1 ? RWLLocal : RWLTemp;
    return int(names.indexOf(name));
}

// The field order must match ElementRecord::ReadFrom exactly. RWComp is written even though the
// reader discards it.
void TElement::WriteTo(TWriter& writer) const {
    writer.WriteInteger(RWIndex);
    writer.WriteInteger(RWNodeI);
    writer.WriteInteger(RWNodeF);
    writer.WriteInteger(RWRotI);
    writer.WriteInteger(RWRotF);
    writer.WriteString(RWMat);
    writer.WriteString(RWSec);
    writer.WriteFloat(RWComp);
    WriteNameList(writer, RWLLocal);
    WriteNameList(writer, RWLGlobal);
    WriteNameList(writer, RWLTemp);
}

ElementRecord ElementRecord::ReadFrom(TReader& reader) {
    ElementRecord record;
    record.number = reader.ReadInteger();
    record.nodeI = reader.ReadInteger();
    record.nodeF = reader.ReadInteger();
    record.rotI = reader.ReadInteger();
    record.rotF = reader.ReadInteger();
    record.mat = reader.ReadString();
    record.sec = reader.ReadString();
    reader.ReadFloat(); // the length follows from the nodes
    record.local = ReadNameList(reader);
    record.global = ReadNameList(reader);
    record.temp = ReadNameList(reader);
    CheckItemNumber("uma barra", record.number);
    for (const qint32 flag : {record.rotI, record.rotF})
        CheckFlag("a barra %1 tem a rótula", record.number, flag);
    return record;
}

TElement* TElement::ReadFrom(TReader& reader) {
    const ElementRecord record = ElementRecord::ReadFrom(reader);
    // Looking a missing node up fails with the list's own index error.
    const TNode* start = NodeList->Items(FindByNumber(*NodeList, record.nodeI));
    const TNode* end = NodeList->Items(FindByNumber(*NodeList, record.nodeF));
    // This check comes after both node lookups, so a missing node is reported before a repeated
    // number.
    if (FindByNumber(*ElementList, record.number) != -1)
        throw korv::Error(
            QString("A component named LineName%1 already exists").arg(record.number));
    TElement* bar = AdoptElement(MakeElement(*start, *end, record));
    ModelContext& context = TheModelContext();
    // The counter only grows. Reading bar 12 while it stands at 30 leaves it at 30, and reading
    // bar 40 raises it to 40.
    context.ElementCounter = std::max(context.ElementCounter, record.number);
    return bar;
}

std::unique_ptr<TElement> MakeElement(const TNode& start, const TNode& end,
                                      const ElementRecord& record) {
    const ModelContext& context = TheModelContext();
    auto bar = std::make_unique<TElement>();
    // The record's hinges, names and load lists are copied after Build, because Build clears the
    // load lists.
    bar->Build(start, end, 1.0f, context.ElementColor, record.number, context.SceneScale());
    bar->RWRotI = record.rotI;
    bar->RWRotF = record.rotF;
    bar->RWMat = record.mat;
    bar->RWSec = record.sec;
    bar->RWLLocal = record.local;
    bar->RWLGlobal = record.global;
    bar->RWLTemp = record.temp;
    // The visibility is derived from the values just copied, so the discs and planes match the
    // record.
    bar->ShowHingeDiscs();
    bar->ShowLoadPlanes();
    return bar;
}

TElement* AdoptElement(std::unique_ptr<TElement> bar) {
    // The group and the list get the raw pointer while the unique_ptr still owns the bar.
    // release() comes last, so a step that throws still lets the unique_ptr free the bar.
    TheModelContext().Elements->addChild(bar.get());
    ElementList->Add(bar.get());
    bar->PlaceParts();
    return bar.release();
}

TElement* AddElement(const TNode& start, const TNode& end, qint32 number) {
    const ModelContext& context = TheModelContext();
    // Built before it joins the scene, so that a bar that cannot be built is simply dropped.
    auto bar = std::make_unique<TElement>();
    bar->Build(start, end, 1.0f, context.ElementColor, number, context.SceneScale());
    return AdoptElement(std::move(bar));
}
