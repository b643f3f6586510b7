#pragma once

#include <QObject>

#include <exception>

class QWidget;

namespace korv {
class ExternalProgram;
}

// The user closed the main window during a run and chose to stop it: the command ends, and the
// window closes as it was asked to.
struct RunStopped : std::exception {
    const char* what() const noexcept override { return "the run was stopped"; }
};

// While a solver runs, the main window's close box asks whether to stop the run and end the
// program. Only when the user agrees is the solver stopped; the window stays open until the run
// has been wound up, and the run then ends with RunStopped.
class CloseDuringRun : public QObject {
public:
    CloseDuringRun(QWidget& window, korv::ExternalProgram& solver);
    ~CloseDuringRun() override;
    CloseDuringRun(const CloseDuringRun&) = delete;
    CloseDuringRun& operator=(const CloseDuringRun&) = delete;

    // Throws RunStopped when the user chose to stop the run.
    void endIfStopped() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    korv::ExternalProgram& solver;
    bool stopped = false;
};
