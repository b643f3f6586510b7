#pragma once

#include "scene/Color.h"
#include "scene/Disk.h"
#include "scene/Lines.h"
#include "scene/Plane.h"

#include <QStringList>

#include <memory>
#include <vector>

class TNode;
class TReader;
class TWriter;

// A bar of the structure, which is at the same time a two-point line of the scene from its
// start node to its end node. Its twelve parts (chevron, hinge discs, load planes, result lines)
// are parts of it that live in their own scene groups; freeing the bar takes them out of their
// groups, and a group that goes first only lets them go.
class TElement : public korv::scene::Lines {
public:
    static constexpr const char* ClassName = "TElement";

    TElement();
    ~TElement() override;

    // Sets the bar's identity (vertices, length, width, number, colour, scene name) and sets up its
    // twelve parts, in no scene group yet. Fails with "Could not open file: %s" when a load
    // picture is missing.
    void Build(const TNode& start, const TNode& end, float width, const korv::scene::Color& color,
               qint32 number, float scale);
    // Re-colours the bar and its hinge discs and re-sizes the chevron and the discs for a zoom.
    void Rescale(const korv::scene::Color& color, float scale);

    void WriteTo(TWriter& writer) const;
    // Reads a bar record (ElementRecord) and creates the bar in ElementList and in the scene. Fails
    // with "List index out of bounds (-1)" when an end node is missing from NodeList and with "A
    // component named LineName<n> already exists" when ElementList holds its number already.
    static TElement* ReadFrom(TReader& reader);

    // Position of a name in RWLGlobal (kind 0), RWLLocal (kind 1) or RWLTemp (kind 2), or -1.
    int ObjExist(const QString& name, int kind) const;

    // Each part under its scene group of the context.
    void PlaceParts();
    // The twelve parts, in the order of Build.
    std::vector<korv::scene::Object*> Parts();
    // A hinge disc is shown when its hinge flag is 1.
    void ShowHingeDiscs();
    // A load plane is shown when its name list is not empty.
    void ShowLoadPlanes();

    qint32 RWIndex = 0; // bar number, its identity
    qint32 RWNodeI = 0; // number of the start node
    qint32 RWNodeF = 0; // number of the end node
    QString RWMat;      // material name, empty while none is assigned
    QString RWSec;      // section name
    qint32 RWRotI = 0;  // 1 = hinge at the start
    qint32 RWRotF = 0;  // 1 = hinge at the end
    korv::scene::Disk* RWDRotI = &parts.rotI;
    korv::scene::Disk* RWDRotF = &parts.rotF;
    double RWComp = 0; // length
    korv::scene::Plane* RWLocal = &parts.local;
    korv::scene::Plane* RWGlobal = &parts.global;
    korv::scene::Plane* RWTemp = &parts.temp;
    QStringList RWLLocal;  // distributed loads in local axes
    QStringList RWLGlobal; // distributed loads in global axes
    QStringList RWLTemp;   // temperature effects
    korv::scene::Lines* RWMemberOrient = &parts.memberOrient;
    korv::scene::Lines* RWFinalPos = &parts.finalPos;
    korv::scene::Lines* RWDiagram = &parts.diagram;
    korv::scene::Lines* RWDBorderI = &parts.borderI;
    korv::scene::Lines* RWDBorderF = &parts.borderF;
    korv::scene::Lines* RWDBorderM = &parts.borderM;
    korv::scene::Lines* RWColorDiagram = &parts.colorDiagram;

private:
    // Held here rather than one by one on the heap: a large model has hundreds of thousands. In
    // the order of Build.
    struct PartSet {
        korv::scene::Lines memberOrient;
        korv::scene::Plane local, global, temp;
        korv::scene::Disk rotI, rotF;
        korv::scene::Lines finalPos, diagram, borderI, borderF, borderM, colorDiagram;
    };

    void buildParts(float width, const korv::scene::Color& color, float scale);
    void placeChevronAndDiscs(float scale);

    PartSet parts;
};

// The values of a bar record of a model list file, in stream order, but for the stored length,
// which the nodes decide.
struct ElementRecord {
    qint32 number = 0;
    qint32 nodeI = 0;
    qint32 nodeF = 0;
    qint32 rotI = 0;
    qint32 rotF = 0;
    QString mat;
    QString sec;
    QStringList local;
    QStringList global;
    QStringList temp;

    // Reads the values, and refuses (DamagedRecord) a number below 1 or past the numbers the
    // counter can still issue, and a hinge other than 0 or 1.
    static ElementRecord ReadFrom(TReader& reader);
};

// A bar made from its record between its two nodes, built for the current zoom in the bar
// colour, with its hinge discs and load planes shown, but in no list and no scene group yet.
std::unique_ptr<TElement> MakeElement(const TNode& start, const TNode& end,
                                      const ElementRecord& record);
// Puts a bar made apart in as the last child of the Elements group and the last item of
// ElementList, with its parts in their groups.
TElement* AdoptElement(std::unique_ptr<TElement> bar);
// Creates a bar between two nodes as the last child of the Elements group and the last item of
// ElementList, built for the current zoom in the bar colour, with its parts in their groups. A
// bar whose building fails leaves no trace.
TElement* AddElement(const TNode& start, const TNode& end, qint32 number);
