#include "model/Element.h"

#include "model/Lookups.h"
#include "model/ModelContext.h"
#include "model/ModelLists.h"
#include "model/NameLists.h"
#include "model/Node.h"
#include "platform/Error.h"
#include "platform/ValueStream.h"

#include "scene/Group.h"

#include <cmath>
#include <memory>

using korv::scene::Color;

TElement::TElement() : Lines(korv::scene::Kind::Element) {}

TElement::~TElement() {
    for (int i = 0; i < ownParts.count(); ++i)
        delete ownParts.hit(i);
}

void TElement::Build(const TNode& start, const TNode& end, float width, const Color& color,
                     qint32 number, float scale) {
    addVertex(start.x(), start.y(), 0.0f);
    addVertex(end.x(), end.y(), 0.0f);
    const double dx = double(end.x()) - double(start.x());
    const double dy = double(end.y()) - double(start.y());
    RWComp = std::sqrt(dx * dx + dy * dy);
    setWidth(width);
    RWIndex = number;
    RWNodeI = start.RWIndex;
    RWNodeF = end.RWIndex;
    setColor(color);
    setName("LineName" + QString::number(number));
    RWLLocal.clear();
    RWLGlobal.clear();
    RWLTemp.clear();
    buildParts(width, color, scale);
}

int TElement::ObjExist(const QString& name, int kind) const {
    const QStringList& names = kind == 0 ? RWLGlobal : kind == 1 ? RWLLocal : RWLTemp;
    return int(names.indexOf(name));
}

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

TElement* TElement::ReadFrom(TReader& reader) {
    const qint32 number = reader.ReadInteger();
    const qint32 nodeI = reader.ReadInteger();
    const qint32 nodeF = reader.ReadInteger();
    const qint32 rotI = reader.ReadInteger();
    const qint32 rotF = reader.ReadInteger();
    QString mat = reader.ReadString();
    QString sec = reader.ReadString();
    reader.ReadFloat(); // the length follows from the nodes
    QStringList local = ReadNameList(reader);
    QStringList global = ReadNameList(reader);
    QStringList temp = ReadNameList(reader);

    // Looking a missing node up fails with the list's own index error.
    const TNode* start = NodeList->Items(FindByNumber(*NodeList, nodeI));
    const TNode* end = NodeList->Items(FindByNumber(*NodeList, nodeF));
    if (FindByNumber(*ElementList, number) != -1)
        throw korv::Error(QString("A component named LineName%1 already exists").arg(number));

    TElement* bar = AddElement(*start, *end, number);
    bar->RWRotI = rotI;
    bar->RWRotF = rotF;
    bar->RWMat = std::move(mat);
    bar->RWSec = std::move(sec);
    bar->RWLLocal = std::move(local);
    bar->RWLGlobal = std::move(global);
    bar->RWLTemp = std::move(temp);
    bar->ShowHingeDiscs();
    bar->ShowLoadPlanes();
    ModelContext& context = TheModelContext();
    context.ElementCounter = std::max(context.ElementCounter, number);
    return bar;
}

TElement* AddElement(const TNode& start, const TNode& end, qint32 number) {
    ModelContext& context = TheModelContext();
    // Built before it joins the scene, so that a bar that cannot be built is simply dropped.
    auto bar = std::make_unique<TElement>();
    bar->Build(start, end, 1.0f, context.ElementColor, number, context.SceneScale());
    context.Elements->addChild(bar.get());
    ElementList->Add(bar.get());
    bar->PlaceParts();
    return bar.release();
}
