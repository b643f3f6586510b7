#pragma once

#include <QPointF>
#include <QString>
#include <vector>

// The fifteen symbol lines of a node, in the order in which a node makes them: six load lines,
// then nine support lines.
enum class NodeSymbol {
    DFX, // shaft of the X force arrow
    SFX, // head of the X force arrow
    DFY,
    SFY,
    DMZ, // arc of the moment symbol (a cubic spline)
    SMZ,
    QVinc,  // square around the node
    TVVinc, // triangle under the node
    LVVinc, // ground line under that triangle, apart from it
    THVinc, // triangle left of the node
    LHVinc, // ground line left of that triangle, apart from it
    EVinc,  // ground line just under the node
    HHVinc, // ground line at the base of the triangle under the node
    RHVinc, // upright ground line left of the node
    RVVinc, // ground line under the node
};
constexpr int NodeSymbolCount = 15;
constexpr int NodeLoadSymbolCount = 6; // the first six

// The vertices of a symbol as offsets from its node, in symbol units of 1/SceneScale.
const std::vector<QPointF>& NodeSymbolOffsets(NodeSymbol symbol);

// Scene name of a node's symbol, given the digits of the node number: load lines carry an
// eight-character prefix that begins with "LOAD" followed by the node number, support lines the
// node's scene name followed by a suffix.
QString NodeSymbolName(NodeSymbol symbol, const QString& numberDigits);

// The support lines shown for a restraint code 100 * UX + 10 * UY + RotZ; none for other codes.
std::vector<NodeSymbol> SupportSymbolsShown(int restraintCode);
