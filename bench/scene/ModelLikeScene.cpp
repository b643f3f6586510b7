/*
 * Builds, for the scene benchmarks, a scene shaped like the program's model. makeModelGroups makes
 * one group under the scene root with ten layer groups beneath it, and fillModel fills those
 * layers with a grid of nodes and bars. Each node and bar brings the hidden companions the model
 * gives it (load and support symbols, an orientation chevron, load planes, hinge discs and empty
 * result lines), each in its own layer, with only a few of them shown. makeModelGroups must run
 * first, since fillModel draws on the groups it returns. Symbol sizes are multiples of 1 /
 * sceneScale.
 */
#include "ModelLikeScene.h"

#include "scene/Disk.h"
#include "scene/Lines.h"
#include "scene/Plane.h"
#include "scene/Sphere.h"

#include <cmath>
#include <vector>

namespace korv::scene::bench {

namespace {

constexpr Color black{0, 0, 0, 1};
constexpr Color grey{0.4f, 0.4f, 0.4f, 1};

Group* group(Object& parent) {
    return parent.add<Group>();
}

// A symbol line made the way the model makes it: no parent, named, coloured, filled, hidden.
Lines* symbol(const QString& name, QPointF at, float u, std::initializer_list<QPointF> offsets,
              Group* into, bool spline = false) {
    // Vertices are placed at at + offset × u, so offsets are in symbol units: with u = 0.5, the
    // offset {-3, 0} at (2, 1) becomes (0.5, 1). The line is named, coloured and hidden before it
    // gets its parent.
    auto* lines = new Lines;
    lines->setName(name);
    lines->setColor(black);
    if (spline)
        lines->setSplineMode(SplineMode::CubicSpline);
    for (const QPointF& d : offsets)
        lines->addVertex(float(at.x() + d.x() * u), float(at.y() + d.y() * u));
    lines->setVisible(false);
    lines->setParent(into);
    return lines;
}

// Makes the node sphere, six load symbols (shafts and heads for X and Y and a spline arc for the
// moment) and nine support symbols, all hidden unless support or loaded says otherwise.
void makeNode(const ModelGroups& g, int number, QPointF at, float u, bool support, bool loaded) {
    auto* node = new Sphere(); // stands for the model's node sphere
    node->setPosition(float(at.x()), float(at.y()), 0);
    node->setRadius(0.3f * u);
    node->setDiffuse(black);
    node->setName(QStringLiteral("NodeName%1").arg(number));
    node->setParent(g.nodes);
    const QString n = QString::number(number);
    std::vector<Lines*> loads{
        symbol("LOADDWFX" + n, at, u, {{-3, 0}, {-0.5, 0}}, g.nodalLoads),
        symbol("LOADDSFX" + n, at, u, {{-1.25, -0.25}, {-0.5, 0}, {-1.25, 0.25}}, g.nodalLoads),
        symbol("LOADDWFY" + n, at, u, {{0, 3}, {0, 0.5}}, g.nodalLoads),
        symbol("LOADDSFY" + n, at, u, {{-0.25, 2.25}, {0, 3}, {0.25, 2.25}}, g.nodalLoads),
        symbol("LOADDWMZ" + n, at, u,
               {{0, 1.75}, {1.125, 1.4}, {1.75, 0}, {1.125, -1.4}, {0, -1.75}}, g.nodalLoads, true),
        symbol("LOADDSMZ" + n, at, u, {{0.75, 2}, {0, 1.75}, {0.75, 1.5}}, g.nodalLoads)};
    const QString name = node->name();
    const std::initializer_list<QPointF> square{
        {-0.75, -0.75}, {0.75, -0.75}, {0.75, 0.75}, {-0.75, 0.75}, {-0.75, -0.75}};
    const std::initializer_list<QPointF> triangle{{0, 0}, {-0.75, -1.25}, {0.75, -1.25}, {0, 0}};
    const std::initializer_list<QPointF> ground{{-1, -2.125}, {-0.375, -2.75}, {1, -2.125}};
    std::vector<Lines*> supports{symbol(name + "QVinc", at, u, square, g.supports),
                                 symbol(name + "TVVinc", at, u, triangle, g.supports),
                                 symbol(name + "LVVinc", at, u, ground, g.supports),
                                 symbol(name + "THVinc", at, u, triangle, g.supports),
                                 symbol(name + "LHVinc", at, u, ground, g.supports),
                                 symbol(name + "EVinc", at, u, ground, g.supports),
                                 symbol(name + "HHVinc", at, u, ground, g.supports),
                                 symbol(name + "RHVinc", at, u, ground, g.supports),
                                 symbol(name + "RVVinc", at, u, ground, g.supports)};
    // A supported node shows two of the nine symbols: the triangle TVVinc and the ground line
    // HHVinc.
    if (support) {
        supports[1]->setVisible(true);
        supports[6]->setVisible(true);
    }
    if (loaded)
        for (Lines* line : loads)
            line->setVisible(true);
}

void makeBar(const ModelGroups& g, int number, QPointF a, QPointF b, float u, bool decorated,
             const QString& pictures) {
    auto* bar = new Lines(); // stands for the model's bar line
    bar->addVertex(float(a.x()), float(a.y()));
    bar->addVertex(float(b.x()), float(b.y()));
    bar->setColor(grey);
    bar->setName(QStringLiteral("LineName%1").arg(number));
    bar->setParent(g.elements);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // e is the unit direction from a to b, n is its left-hand normal and m is the midpoint; for a
    // = (0, 0) and b = (2, 0) these are e = (1, 0), n = (0, 1) and m = (1, 0).
    const QPointF e = d / length, n(-e.y(), e.x()), m = (a + b) / 2;
    const QString name = bar->name();

    auto* chevron = new Lines;
    chevron->setName("MemberOrient" + name);
    chevron->setColor(grey);
    // The chevron spreads half a symbol unit to each side of the midpoint, with its tip 1.5 units
    // ahead along the bar.
    for (const QPointF& p : {m + 0.5 * u * n, m + 1.5 * u * e, m - 0.5 * u * n})
        chevron->addVertex(float(p.x()), float(p.y()));
    chevron->setParent(g.orientation);

    const QString k = QString::number(number);
    const double angle = std::atan2(d.y(), d.x()) * 180 / M_PI;
    const struct {
        const char* prefix;
        const char* picture;
        QPointF centre;
    } planes[] = {{"LoadL", "Local01.bmp", a + d / 6 + length / 25 * n},
                  {"LoadG", "Global01.bmp", m + length / 25 * n},
                  {"LoadT", "temp02.bmp", a + 5 * d / 6 + length / 25 * n}};
    for (const auto& p : planes) {
        auto* plane = new Plane;
        plane->setName(p.prefix + k);
        plane->setSize(float(length / 5), float(length / 15));
        plane->setPosition(float(p.centre.x()), float(p.centre.y()), 0);
        // prefix[4] is the letter after Load: the global plane stays level while the local and
        // temperature planes turn with the bar. Only a decorated bar shows a plane, its local one.
        plane->setRollAngle(p.prefix[4] == 'G' ? 0.0f : float(angle));
        plane->loadTexture(pictures + "/" + p.picture);
        plane->setVisible(decorated && p.prefix[4] == 'L');
        plane->setParent(g.distributedLoads);
    }
    // The discs sit 0.65 u in from each end; the start disc is recognised by comparing with the
    // same expression, and only the end disc, DRotF, shows on a decorated bar.
    for (const QPointF& centre : {a + 0.65 * u * e, b - 0.65 * u * e}) {
        auto* disk = new Disk;
        disk->setName((centre == a + 0.65 * u * e ? "DRotI" : "DRotF") + name);
        disk->setRadii(0.35f * u, 0.5f * u);
        disk->setDiffuse(grey);
        disk->setPosition(float(centre.x()), float(centre.y()), 0);
        disk->setVisible(decorated && centre != a + 0.65 * u * e);
        disk->setParent(g.hinges);
    }
    // Each bar gets six result lines with no vertices, placed in layers that makeModelGroups
    // hides.
    const std::pair<const char*, Group*> results[] = {
        {"FinalPos", g.finalPosition}, {"Diagram", g.diagram},  {"DBorderI", g.diagram},
        {"DBorderF", g.diagram},       {"DBorderM", g.diagram}, {"ColorDiagram", g.colorDiagram}};
    for (const auto& [prefix, into] : results) {
        auto* line = new Lines;
        line->setName(prefix + name);
        line->setColor(grey);
        // prefix[1] is B only for the DBorder lines, which are straight; every other result line
        // is a cubic spline.
        line->setSplineMode(into == g.diagram && prefix[1] == 'B' ? SplineMode::Straight
                                                                  : SplineMode::CubicSpline);
        line->setParent(into);
    }
}

} // namespace

ModelGroups makeModelGroups(Scene& scene) {
    Group* pan = group(scene.root());
    // Every layer is a child of pan, which is itself a child of the scene root.
    ModelGroups g{pan,         group(*pan), group(*pan), group(*pan), group(*pan), group(*pan),
                  group(*pan), group(*pan), group(*pan), group(*pan), group(*pan)};
    // The result layers belong to the result view; the edit view hides them.
    g.finalPosition->setVisible(false);
    g.diagram->setVisible(false);
    g.colorDiagram->setVisible(false);
    return g;
}

double fillModel(const ModelGroups& g, int bars, float sceneScale, const QString& pictures) {
    // A square grid of nodes joined along its rows, plus one column of uprights per row.
    const int side = int(std::ceil(std::sqrt(double(bars) + 1)));
    const float u = 1.0f / sceneScale;
    // Node i sits at column i % side and row i / side, one unit apart, so row 0 holds the
    // supported nodes.
    const auto at = [side](int i) { return QPointF(i % side, i / side); };
    const int nodes = side * side;
    for (int i = 0; i < nodes; ++i)
        makeNode(g, i + 1, at(i), u, i < side, i % 20 == 7);
    int made = 0;
    const auto bar = [&](QPointF a, QPointF b) {
        ++made;
        // Bars 3, 53, 103 and so on are decorated.
        makeBar(g, made, a, b, u, made % 50 == 3, pictures);
    };
    // Each node except the last in its row links to its right neighbour, and a row's last node
    // links to the last node of the row above. Counting stops at bars, so with side 101 the 10 200
    // possible links are cut to 10 000.
    for (int i = 0; i < nodes && made < bars; ++i) {
        if (i % side != side - 1)
            bar(at(i), at(i + 1));
        else if (i + side < nodes)
            bar(at(i), at(i + side));
    }
    // The grid spans 0 to side − 1 in both x and y.
    return side - 1;
}

} // namespace korv::scene::bench
