// Times the main window's viewport on a model of square bays (10 000 bars, or the number given as
// the argument), zoomed to fit and with every label shown: a pointer move in edit view (hover
// pick, snapping, readout and the repaint of the viewport), a pan, Zoom All with the re-sizing of
// every node and bar, drawing one more bar, and picking every bar with one rectangle, adding the
// same pick to the selection with Shift and deleting them all. Run it in the run folder (the load
// pictures lie there), on a real or a virtual display:
//     viewport_bench [bars]
#include "app/Form1.h"
#include "app/Forms.h"
#include "model/ModelLists.h"
#include "platform/HugePages.h"
#include "scene/Lines.h"
#include "scene/Viewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Wall-clock times, and the processor time of this thread, which a machine shared with other work
// disturbs far less.
struct Spread {
    double median;
    double worst;
    double processor = -1; // median, in ms
};

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

Spread timesOf(int repeats, const std::function<void(int)>& work) {
    std::vector<double> times, processor;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        const double start = threadMilliseconds();
        timer.start();
        work(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
        processor.push_back(threadMilliseconds() - start);
    }
    return {median(times), *std::max_element(times.begin(), times.end()), median(processor)};
}

void drawBar(TForm1& form, float x0, float y0, float x1, float y1) {
    form.LineBase->setVertex(0, QVector3D(x0, y0, 0));
    form.LineBase->setVertex(1, QVector3D(x1, y1, 0));
    form.NodeLine(0);
}

// A lattice of square bays, horizontal and vertical bars.
void buildFrame(TForm1& form, int bars) {
    const int side = int(std::ceil(std::sqrt(bars / 2.0)));
    for (int row = 0; row <= side && ElementList->Count() < bars; ++row)
        for (int column = 0; column < side && ElementList->Count() < bars; ++column) {
            drawBar(form, column * 5.0f, row * 5.0f, (column + 1) * 5.0f, row * 5.0f);
            if (row < side && ElementList->Count() < bars)
                drawBar(form, column * 5.0f, row * 5.0f, column * 5.0f, (row + 1) * 5.0f);
        }
}

// Until the viewport has been repainted after the move, by the pump or the window's update.
void settle(TForm1& form) {
    do
        QApplication::processEvents();
    while (form.redrawPump->isActive());
    QApplication::processEvents();
}

// A limit of 0: a figure for context, with no target of its own.
void report(const char* what, const Spread& spread, double limit) {
    std::printf("%-52s median %7.2f ms, worst %7.2f ms", what, spread.median, spread.worst);
    if (spread.processor >= 0)
        std::printf(", processor %7.2f ms", spread.processor);
    if (limit > 0)
        std::printf(" (limit %.0f ms)", limit);
    std::printf("\n");
}

// Pointer moves over the viewport: the whole of each (the move handled and the viewport
// repainted) and the handling alone (picks, snapping, readout).
void pointerMoves(TForm1& form, const char* what) {
    korv::scene::Viewer* viewer = form.GLSceneViewer;
    std::vector<double> handling;
    const Spread whole = timesOf(100, [&](int i) {
        const QPointF at(100 + (i * 37) % (viewer->width() - 200),
                         100 + (i * 53) % (viewer->height() - 200));
        QMouseEvent move(QEvent::MouseMove, at, viewer->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QElapsedTimer handler;
        handler.start();
        QApplication::sendEvent(viewer, &move);
        handling.push_back(handler.nsecsElapsed() / 1e6);
        settle(form);
    });
    report(what, whole, 8);
    report("  of which handling the move",
           {median(handling), *std::max_element(handling.begin(), handling.end())}, 0);
}

void send(TForm1& form, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
          Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    korv::scene::Viewer* viewer = form.GLSceneViewer;
    QMouseEvent event(type, at, viewer->mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(viewer, &event);
}

void click(TForm1& form, const QPointF& at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    send(form, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, keys);
    send(form, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, keys);
}

// Right-button drags across the viewport, each move handled and the viewport repainted.
void pans(TForm1& form) {
    korv::scene::Viewer* viewer = form.GLSceneViewer;
    const QPointF start(viewer->width() / 2.0, viewer->height() / 2.0);
    send(form, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    QPointF at = start;
    report("pan, one pointer move with the right button",
           timesOf(100,
                   [&](int i) {
                       at += QPointF(i % 20 < 10 ? 3 : -3, i % 40 < 20 ? 2 : -2);
                       send(form, QEvent::MouseMove, at, Qt::NoButton, Qt::RightButton);
                       settle(form);
                   }),
           8);
    send(form, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
}

} // namespace

int main(int argc, char** argv) {
    // Timed as the program runs, which starts itself with huge pages.
    korv::restartWithHugePages(argv);
    CreateModelLists();
    QApplication app(argc, argv);
    const int bars = argc > 1 ? std::atoi(argv[1]) : 10000;
    CreateForms();
    TForm1& form = *Form1;
    form.show();
    form.endSplash();
    settle(form);

    QElapsedTimer building;
    building.start();
    buildFrame(form, bars);
    std::printf("%d bars, %d nodes built in %.0f ms; viewport %d x %d pixels\n",
                ElementList->Count(), NodeList->Count(), building.nsecsElapsed() / 1e6,
                form.GLSceneViewer->width(), form.GLSceneViewer->height());

    report("Zoom All (centre, fit, re-size every node and bar)",
           timesOf(10, [&](int) { form.zoomAll(); }), 100);
    report("repaint of the whole model with its labels",
           timesOf(10, [&](int) { form.GLSceneViewer->repaint(); }), bars > 10000 ? 33 : 16);
    form.showNodeNumbersItem->trigger();
    form.showBarNumbersItem->trigger();
    report("repaint of the whole model without labels",
           timesOf(10, [&](int) { form.GLSceneViewer->repaint(); }), 0);
    form.showNodeNumbersItem->trigger();
    form.showBarNumbersItem->trigger();
    korv::scene::Viewer* viewer = form.GLSceneViewer;
    report("hover pick (2 x 2 pixels)",
           timesOf(100, [&](int i) { viewer->pick(QPoint(100 + i, 100), QPoint(102 + i, 102)); }),
           0);

    form.lineButton->click(); // "Linha"
    pointerMoves(form, "pointer move, no snap");
    form.gridButton->click();     // "Grid"
    form.gridSnapButton->click(); // " Snp Grd"
    pointerMoves(form, "pointer move, grid snap, grid shown");
    form.nodeSnapButton->click(); // "Snp Pt"
    pointerMoves(form, "pointer move, node snap, grid shown");
    form.nodeSnapButton->click();
    form.gridSnapButton->click();
    form.gridButton->click();
    pans(form);

    int next = 0;
    report("drawing one more bar (two new nodes)",
           timesOf(50,
                   [&](int) {
                       ++next;
                       drawBar(form, -10.0f - next, -10.0f, -10.0f - next, -20.0f);
                   }),
           5);
    report("drawing one more bar (to an existing node)",
           timesOf(50, [&](int i) { drawBar(form, 0, 0, -1000.0f - i, 7.0f); }), 5);

    // The "Mouse" tool picks every bar and node with a rectangle around the whole model.
    form.zoomAll();
    settle(form);
    form.pickButton->click();
    click(form, QPointF(1, 1));
    const QPointF corner(viewer->width() - 2, viewer->height() - 2);
    send(form, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
    const int picked = ElementList->Count();
    report("rectangle pick of every node and bar", timesOf(1, [&](int) { click(form, corner); }),
           0);
    // The same rectangle again with Shift: every hit is looked up in the selection before it
    // would be added.
    click(form, QPointF(1, 1));
    send(form, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
    report("Shift-adding the same pick to that selection",
           timesOf(1, [&](int) { click(form, corner, Qt::ShiftModifier); }), 0);
    report("deleting every picked bar (\"Excluir\")",
           timesOf(1, [&](int) { form.deleteButton->click(); }), 300);
    std::printf("%d bars deleted, %d left, %d nodes left\n", picked - ElementList->Count(),
                ElementList->Count(), NodeList->Count());

    DestroyForms();
    return 0;
}
