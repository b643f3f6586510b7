// Times the scene layer on model-like scenes of 1 000, 10 000 and 50 000 bars at 1280 x 800:
// building the scene, a full repaint (snapshot, shown widget, and with node and bar numbers), a
// repaint of a cursor-sized box of the shown widget (without and with the numbers), and the hover
// (2 x 2) and node snap (10 x 10) picks, also right after a rubber band move or a pan.
#include "ModelLikeScene.h"

#include "scene/DirectLayer.h"
#include "scene/Lines.h"
#include "scene/Viewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace korv::scene;
using namespace korv::scene::bench;

namespace {

double millisecondsOf(const std::function<void()>& work, int repeats) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        work();
    return timer.nsecsElapsed() / 1e6 / repeats;
}

void writePictures(const QString& folder) {
    for (const char* name : {"Local01.bmp", "Global01.bmp", "temp02.bmp"}) {
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(folder + "/" + name);
    }
}

struct Figures {
    int nodes;
    int bars;
    int objects;
    double build;
    double firstPick;
    double repaint;
    double widgetRepaint;
    double partRepaint;
    double labelledRepaint;
    double labelledPartRepaint;
    double pick2;
    double pick10;
    double pickAfterEdit;
    double pickAfterPan;
};

// The node and bar number labels, drawn as the main window's label layers draw them.
void addNumberLabels(ModelGroups& groups, float scale) {
    groups.numbers = groups.pan->add<DirectLayer>();
    groups.numbers->setRender([&groups, scale](DirectCanvas& canvas) {
        canvas.setColor({0, 0, 0, 1});
        const QVector3D offset(0.05f / scale, 0.5f / scale, 0);
        int i = 0;
        for (const Object* node : groups.nodes->children())
            canvas.drawText(node->position() + offset, QString::asprintf("%5d", ++i));
        i = 0;
        for (const Object* bar : groups.elements->children()) {
            const auto& line = static_cast<const Lines&>(*bar);
            canvas.drawText((line.vertex(0) + line.vertex(1)) / 2 + offset,
                            QString::asprintf("%5d", ++i));
        }
    });
}

int countObjects(const Object& object) {
    int count = 1;
    for (const Object* child : object.children())
        count += countObjects(*child);
    return count;
}

Figures measure(int bars, const QString& pictures) {
    Figures f{};
    Scene scene;
    Viewer viewer;
    viewer.resize(1280, 800);
    viewer.setScene(&scene);
    ModelGroups groups = makeModelGroups(scene);
    // Zoom so that the grid fills the viewport as a zoom to fit would.
    double side = std::ceil(std::sqrt(double(bars) + 1)) - 1;
    const float scale = float(62.5 / (side * 1.2));
    viewer.setSceneScale(scale);
    groups.pan->setPosition(float(-side / 2), float(-side / 2), 0);

    f.build = millisecondsOf([&] { fillModel(groups, bars, scale, pictures); }, 1);
    f.nodes = groups.nodes->childCount();
    f.bars = groups.elements->childCount();
    f.objects = countObjects(scene.root());
    // The rubber band and the pick outline live under the root, as in the main window.
    auto* rubberBand = scene.root().add<Lines>();
    rubberBand->addVertex(0, 0);
    rubberBand->addVertex(0, 0);

    auto* random = QRandomGenerator::global();
    const auto somewhere = [random] { return QPoint(random->bounded(1280), random->bounded(800)); };
    f.firstPick = millisecondsOf([&] { viewer.pick(QPoint(639, 399), QPoint(641, 401)); }, 1);
    viewer.snapshot(); // warms the glyph and gradient caches
    f.repaint = millisecondsOf([&] { viewer.snapshot(); }, 10);
    viewer.show();
    QApplication::processEvents();
    viewer.redraw();
    f.widgetRepaint = millisecondsOf([&] { viewer.redraw(); }, 10);
    // What a pointer move repaints: the box of the cursor overlay somewhere.
    const auto repaintCursorBox = [&] { viewer.repaint(QRect(somewhere(), QSize(23, 23))); };
    f.partRepaint = millisecondsOf(repaintCursorBox, 100);
    addNumberLabels(groups, scale);
    f.labelledPartRepaint = millisecondsOf(repaintCursorBox, 100);
    viewer.hide();
    viewer.snapshot();
    f.labelledRepaint = millisecondsOf([&] { viewer.snapshot(); }, 10);
    groups.numbers->setVisible(false);
    const int picks = 400;
    f.pick2 = millisecondsOf(
        [&] {
            const QPoint p = somewhere();
            viewer.pick(p - QPoint(1, 1), p + QPoint(1, 1));
        },
        picks);
    f.pick10 = millisecondsOf(
        [&] {
            const QPoint p = somewhere();
            viewer.pick(p - QPoint(5, 5), p + QPoint(5, 5));
        },
        picks);
    // A mouse move: the rubber band follows the pointer, then the hover pick.
    f.pickAfterEdit = millisecondsOf(
        [&] {
            const QPoint p = somewhere();
            rubberBand->setVertex(1, viewer.screenToWorld(p));
            viewer.pick(p - QPoint(1, 1), p + QPoint(1, 1));
        },
        picks);
    // A panning move: the pan group moves, then the hover pick.
    f.pickAfterPan = millisecondsOf(
        [&] {
            const QPoint p = somewhere();
            groups.pan->setX(groups.pan->x() + 0.01f);
            viewer.pick(p - QPoint(1, 1), p + QPoint(1, 1));
        },
        picks);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir pictures;
    writePictures(pictures.path());
    std::printf("Scene layer at 1280 x 800 (times in ms; picks are the mean of 400 at random "
                "pixels)\n");
    std::printf("%7s %7s %8s | %7s %7s %7s %7s %7s %7s %7s %7s %7s %9s %9s\n", "bars", "nodes",
                "objects", "build", "index", "repaint", "widget", "part", "labels", "lab.part",
                "pick2", "pick10", "move+pick", "pan+pick");
    for (const int bars : {1000, 10000, 50000}) {
        const Figures f = measure(bars, pictures.path());
        std::printf("%7d %7d %8d | %7.1f %7.1f %7.2f %7.2f %7.2f %7.2f %7.2f %7.3f %7.3f %9.3f "
                    "%9.3f\n",
                    f.bars, f.nodes, f.objects, f.build, f.firstPick, f.repaint, f.widgetRepaint,
                    f.partRepaint, f.labelledRepaint, f.labelledPartRepaint, f.pick2, f.pick10,
                    f.pickAfterEdit, f.pickAfterPan);
    }
    return 0;
}
