#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Runs a handler for one type of event of one object, as the event handlers of a control do.
// The hook belongs to the watched object and goes with it. The handler's result says whether the
// event is consumed; most hooks only watch and return false. The handler runs inside the error
// boundary of a command: an error shows its message and leaves the event unconsumed.
class EventHook : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;

    static EventHook* Install(QObject* watched, QEvent::Type type, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventHook(QObject* watched, QEvent::Type type, Handler handler);

    QEvent::Type type;
    Handler handler;
};
