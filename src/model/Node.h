#pragma once

#include "model/NodeSymbols.h"

#include "scene/Color.h"
#include "scene/Lines.h"
#include "scene/Sphere.h"

#include <QStringList>
#include <QVector3D>

#include <array>
#include <memory>
#include <vector>

class TReader;
class TWriter;

// A node of the structure, which is at the same time a sphere of the scene: its position holds
// the node's coordinates (Z is 0). Its fifteen symbol lines are parts of it that live in the scene
// groups of supports and nodal loads; freeing the node takes them out of their groups, and a
// group that goes first only lets them go.
class TNode : public korv::scene::Sphere {
public:
    static constexpr const char* ClassName = "TNode";

    TNode();
    ~TNode() override;

    // Sets the node's identity (position, radius / scale, number, colour, scene name) and makes
    // its symbol lines, hidden and in no scene group yet. Called once, on a new node.
    void Build(const QVector3D& point, const korv::scene::Color& color, float radius, float scale,
               qint32 number);
    // Re-sizes the node and all its symbols, shown or hidden, for a zoom and re-colours them.
    void Rescale(const korv::scene::Color& color, float scale);

    void WriteTo(TWriter& writer) const;
    // Reads a node record (NodeRecord) and creates the node in NodeList and in the scene. Fails
    // with "A component named NodeName<n> already exists" when NodeList holds its number already.
    static TNode* ReadFrom(TReader& reader);

    // Position of a name in RWConec (kind 0) or RWFList (kind 1), or -1.
    int ObjExist(const QString& name, int kind) const;

    korv::scene::Lines* Symbol(NodeSymbol symbol) const { return this->*SymbolFields[int(symbol)]; }
    // The fifteen symbol lines, in the order of Build.
    std::vector<korv::scene::Object*> Symbols();
    // Support lines under the context's Vinculacao, load lines under NLoad, in the order of Build.
    void PlaceSymbols();
    int RestraintCode() const { return 100 * RWUX + 10 * RWUY + RWRotZ; }
    // Hides the nine support lines, then shows those of the restraint code.
    void ShowSupportSymbols();
    void ShowLoadSymbols(bool shown);

    qint32 RWIndex = 0;  // node number, its identity
    QStringList RWConec; // scene names of the bars that end here
    qint32 RWUX = 0;     // 1 = translation in X restrained
    qint32 RWUY = 0;     // 1 = translation in Y restrained
    qint32 RWRotZ = 0;   // 1 = rotation restrained
    double RWRecUX = 0;  // prescribed displacements
    double RWRecUY = 0;
    double RWRecRotZ = 0;
    korv::scene::Lines* RWQVinc = nullptr;
    korv::scene::Lines* RWTVVinc = nullptr;
    korv::scene::Lines* RWTHVinc = nullptr;
    korv::scene::Lines* RWLHVinc = nullptr;
    korv::scene::Lines* RWLVVinc = nullptr;
    korv::scene::Lines* RWEVinc = nullptr;
    korv::scene::Lines* RWHHVinc = nullptr;
    korv::scene::Lines* RWRHVinc = nullptr;
    korv::scene::Lines* RWRVVinc = nullptr;
    korv::scene::Lines* RWDFX = nullptr;
    korv::scene::Lines* RWDFY = nullptr;
    korv::scene::Lines* RWDMZ = nullptr;
    korv::scene::Lines* RWSFX = nullptr;
    korv::scene::Lines* RWSFY = nullptr;
    korv::scene::Lines* RWSMZ = nullptr;
    QStringList RWFList; // names of the nodal loads applied here

private:
    static constexpr korv::scene::Lines* TNode::*SymbolFields[NodeSymbolCount] = {
        &TNode::RWDFX,    &TNode::RWSFX,   &TNode::RWDFY,    &TNode::RWSFY,    &TNode::RWDMZ,
        &TNode::RWSMZ,    &TNode::RWQVinc, &TNode::RWTVVinc, &TNode::RWLVVinc, &TNode::RWTHVinc,
        &TNode::RWLHVinc, &TNode::RWEVinc, &TNode::RWHHVinc, &TNode::RWRHVinc, &TNode::RWRVVinc};

    void placeSymbolLines(const QVector3D& origin, float scale);

    // Held here rather than one by one on the heap: a large model has hundreds of thousands.
    std::array<korv::scene::Lines, NodeSymbolCount> symbols;
};

// The values of a node record of a model list file, in stream order.
struct NodeRecord {
    qint32 number = 0;
    QStringList conec;
    QStringList fList;
    qint32 ux = 0;
    qint32 uy = 0;
    qint32 rotZ = 0;
    double recUX = 0;
    double recUY = 0;
    double recRotZ = 0;
    QVector3D point;

    // Reads the values, and refuses (DamagedRecord) a number below 1 or past the numbers the
    // counter can still issue, and a restraint other than 0 or 1.
    static NodeRecord ReadFrom(TReader& reader);
};

// A node made from its record, built for the current zoom in the node colour, with the symbols
// of its restraints and loads shown, but in no list and no scene group yet.
std::unique_ptr<TNode> MakeNode(const NodeRecord& record);
// Puts a node made apart in as the last child of the Nodes group and the last item of NodeList,
// with its symbols in their groups.
TNode* AdoptNode(std::unique_ptr<TNode> node);
// Creates a node at a point as the last child of the Nodes group and the last item of
// NodeList, built for the current zoom in the node colour, with its symbols in their groups.
TNode* AddNode(const QVector3D& point, qint32 number);
