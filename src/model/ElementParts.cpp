// The twelve parts of a bar: orientation chevron, hinge discs, load planes and result lines.
#include "model/Element.h"

#include "model/ModelContext.h"

#include "scene/Group.h"

#include <QPointF>
#include <QStringBuilder>
#include <cmath>
#include <numbers>

using korv::scene::Color;
using korv::scene::Disk;
using korv::scene::Lines;
using korv::scene::Plane;
using korv::scene::SplineMode;

namespace {

// The bar's frame: its ends, length, unit direction e and the unit normal n to its left.
struct Frame {
    double xi, yi, xf, yf, dx, dy, length, cx, cy;

    // The length comes from the caller (RWComp) rather than being recomputed from the vertices.
    Frame(const Lines& bar, double length)
        : xi(bar.vertex(0).x()), yi(bar.vertex(0).y()), xf(bar.vertex(1).x()),
          yf(bar.vertex(1).y()), dx(xf - xi), dy(yf - yi), length(length), cx(dx / length),
          cy(dy / length) {}

    double midX() const { return (xi + xf) / 2; }
    double midY() const { return (yi + yf) / 2; }
};

QVector3D point(double x, double y) {
    return QVector3D(float(x), float(y), 0.0f);
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// The bar's direction angle in degrees, from -90 inclusive to 270 exclusive. An upright bar
// (dx = 0) has an infinite slope and ends in the last step.
double directionAngle(const Frame& f) {
    // Traced examples: dx=-1, dy=1 gives m=-1 and c≈-0.707, so acos gives 135°. dx=-1, dy=-1 gives
    // m=1 and c<0, so atan(1)+180 gives 225°. dx=1, dy=-1 gives atan(-1) = -45°.
    const double m = f.dy / f.dx;
    const double c = f.dx / f.length;
    double angle;
    if (m > 0)
        angle = c > 0 ? degrees(std::acos(c)) : degrees(std::atan(m)) + 180;
    else
        angle = c > 0 ? degrees(std::atan(m)) : degrees(std::acos(c));
    // For a horizontal bar, acos gives 0° pointing right and 180° pointing left, whatever the sign
    // of the zero slope.
    if (m == 0)
        angle = degrees(std::acos(c));
    // For an upright bar, asin gives 90° pointing up and -90° pointing down.
    if (c == 0)
        angle = degrees(std::asin(f.dy / f.length));
    return angle;
}

void setLineLook(Lines& line, float width, const Color& color) {
    line.setWidth(width);
    line.setColor(color);
}

} // namespace

// Runs inside Build once both vertices, RWComp, RWIndex and the scene name are set, because every
// position and name below comes from them.
void TElement::buildParts(float width, const Color& color, float scale) {
    const QString number = QString::number(RWIndex);
    const QString& own = name();
    const Frame f(*this, RWComp);

    RWMemberOrient->setName(QLatin1StringView("MemberOrient") % own);
    setLineLook(*RWMemberOrient, width, color);
    // These are three placeholder vertices; placeChevronAndDiscs moves them to their places
    // further down.
    RWMemberOrient->reserveVertices(3);
    for (int i = 0; i < 3; ++i)
        RWMemberOrient->addVertex(QVector3D());
    // The chevron's tip lies 1.5 units of 1 / scale past the bar's middle. Zoomed out until it
    // would stick out past the bar's end, it covers the neighbouring bars and nodes: from there
    // on it is not drawn.
    RWMemberOrient->setLeastScale(float(3 / RWComp));

    // Every load picture is looked up in the images folder under the start directory.
    const QString images = TheModelContext().StartDir + "/images/";
    // The load planes are named with the bar number alone, while the other parts take the bar's
    // scene name. Bar 7 gives "LoadL7" but "MemberOrientLineName7".
    RWLocal->setName(QLatin1StringView("LoadL") % number);
    RWGlobal->setName(QLatin1StringView("LoadG") % number);
    RWTemp->setName(QLatin1StringView("LoadT") % number);
    const float angle = float(directionAngle(f));
    // The local and temperature planes sit at 1/6 and 5/6 along the bar, shifted to its left by
    // 1/25 of the span, and roll with the bar. The global plane sits left of the midpoint and does
    // not roll. For a horizontal bar from (0,0) to (10,0) the three planes sit at (1.67,0.4),
    // (5,0.4) and (8.33,0.4).
    const struct {
        Plane* plane;
        const char* picture;
        double x, y;
        float roll;
    } planes[] = {
        {RWLocal, "Local01.bmp", f.xi + f.dx / 6 - f.dy / 25, f.yi + f.dy / 6 + f.dx / 25, angle},
        {RWGlobal, "Global01.bmp",
         f.midX() - f.length * (std::abs(f.cx) / 25 + std::abs(f.cy) / 10) * f.cy,
         f.midY() + f.length * (std::abs(f.cx) / 25 + std::abs(f.cy) / 10) * f.cx, 0.0f},
        {RWTemp, "temp02.bmp", f.xi + 5 * f.dx / 6 - f.dy / 25, f.yi + 5 * f.dy / 6 + f.dx / 25,
         angle},
    };
    for (const auto& p : planes) {
        // Each plane is length/5 by length/15, which is 2 by 0.67 for a length of 10. It stays
        // hidden until ShowLoadPlanes finds a load.
        p.plane->setSize(float(f.length / 5), float(f.length / 15));
        p.plane->loadTexture(images % QLatin1StringView(p.picture));
        p.plane->setPosition(point(p.x, p.y));
        p.plane->setRollAngle(p.roll);
        p.plane->setVisible(false);
    }

    RWDRotI->setName(QLatin1StringView("DRotI") % own);
    RWDRotF->setName(QLatin1StringView("DRotF") % own);
    // The discs take the bar colour and start hidden; ShowHingeDiscs reveals them by the hinge
    // flags.
    for (Disk* disk : {RWDRotI, RWDRotF}) {
        disk->setDiffuse(color);
        disk->setVisible(false);
    }
    // The positions depend on the vertices and RWComp, which are already set.
    placeChevronAndDiscs(scale);

    RWFinalPos->setName(QLatin1StringView("FinalPos") % own);
    RWDiagram->setName(QLatin1StringView("Diagram") % own);
    RWDBorderI->setName(QLatin1StringView("DBorderI") % own);
    RWDBorderF->setName(QLatin1StringView("DBorderF") % own);
    RWDBorderM->setName(QLatin1StringView("DBorderM") % own);
    RWColorDiagram->setName(QLatin1StringView("ColorDiagram") % own);
    // RWColorDiagram is left out here, because it gets twice the width below and draws with
    // per-vertex colours.
    for (Lines* line : {RWFinalPos, RWDiagram, RWDBorderI, RWDBorderF, RWDBorderM})
        setLineLook(*line, width, color);
    // The three curved result lines are drawn as cubic splines; the border lines keep their
    // default mode.
    for (Lines* line : {RWFinalPos, RWDiagram, RWColorDiagram})
        line->setSplineMode(SplineMode::CubicSpline);
    setLineLook(*RWColorDiagram, 2 * width, color);
    RWColorDiagram->setUseVertexColors(true);
}

// The chevron and the discs keep their size on screen: they are sized in units of 1 / scale.
void TElement::placeChevronAndDiscs(float scale) {
    const Frame f(*this, RWComp);
    // u is one unit that stays constant on screen. At scale 2, u = 0.5, so the chevron's tip lies
    // 0.75 past the middle.
    const double u = 1.0 / double(scale);
    // (nx, ny) is the bar's unit direction turned 90° to its left.
    const double nx = -f.cy;
    const double ny = f.cx;
    // The chevron runs from half a unit left of the middle, to its tip 1.5 units along the bar, to
    // half a unit right: an arrowhead pointing from the start to the end.
    RWMemberOrient->setVertex(0, point(f.midX() + 0.5 * u * nx, f.midY() + 0.5 * u * ny));
    RWMemberOrient->setVertex(1, point(f.midX() + 1.5 * u * f.cx, f.midY() + 1.5 * u * f.cy));
    RWMemberOrient->setVertex(2, point(f.midX() - 0.5 * u * nx, f.midY() - 0.5 * u * ny));
    for (Disk* disk : {RWDRotI, RWDRotF})
        disk->setRadii(float(0.35 * u), float(0.5 * u));
    // Each disc sits 0.65 u in from its end along the bar, which leaves 0.15 u between its 0.5 u
    // radius and the node.
    RWDRotI->setPosition(point(f.xi + 0.65 * u * f.cx, f.yi + 0.65 * u * f.cy));
    RWDRotF->setPosition(point(f.xf - 0.65 * u * f.cx, f.yf - 0.65 * u * f.cy));
}

// Only the chevron and the discs depend on the scale; the load planes are sized by the bar length
// and stay as they are.
void TElement::Rescale(const Color& color, float scale) {
    setColor(color);
    RWDRotI->setDiffuse(color);
    RWDRotF->setDiffuse(color);
    placeChevronAndDiscs(scale);
}

// AdoptElement calls this after the bar has joined the Elements group and ElementList.
void TElement::PlaceParts() {
    const ModelContext& context = TheModelContext();
    context.Rotula->addChild(RWDRotI);
    context.Rotula->addChild(RWDRotF);
    context.DLoad->addChild(RWLocal);
    context.DLoad->addChild(RWGlobal);
    context.DLoad->addChild(RWTemp);
    context.MemberOrientation->addChild(RWMemberOrient);
    context.FinalPosition->addChild(RWFinalPos);
    for (Lines* line : {RWDiagram, RWDBorderI, RWDBorderF, RWDBorderM})
        context.Diagram->addChild(line);
    context.ColorDiagram->addChild(RWColorDiagram);
}

void TElement::ShowHingeDiscs() {
    RWDRotI->setVisible(RWRotI == 1);
    RWDRotF->setVisible(RWRotF == 1);
}

void TElement::ShowLoadPlanes() {
    RWLocal->setVisible(!RWLLocal.isEmpty());
    RWGlobal->setVisible(!RWLGlobal.isEmpty());
    RWTemp->setVisible(!RWLTemp.isEmpty());
}
