/*
 * While the solver runs, asks the user before the window closes; on a yes it stops the solver, and
 * endIfStopped then throws RunStopped.
 */
#include "analysis/CloseDuringRun.h"

#include "platform/ExternalProgram.h"
#include "platform/MessageBoxes.h"

#include <QEvent>
#include <QWidget>

CloseDuringRun::CloseDuringRun(QWidget& window, korv::ExternalProgram& solver)
    : window(window), solver(solver) {
    window.installEventFilter(this);
}

CloseDuringRun::~CloseDuringRun() {
    window.removeEventFilter(this);
}

void CloseDuringRun::endIfStopped() const {
    if (stopped)
        throw RunStopped();
}

bool CloseDuringRun::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window || event->type() != QEvent::Close)
        return false;
    // Every close of the window is refused here; returning true also keeps the event from the
    // window.
    event->ignore();
    if (!stopped && korv::confirm("Interromper o processamento e encerrar o programa?")) {
        stopped = true;
        solver.stop();
    }
    return true;
}
