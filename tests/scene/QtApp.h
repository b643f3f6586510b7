#pragma once

#include <QApplication>

// One application object for the whole test program, made on first use.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "scene_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Base of fixtures that hold widgets: makes the application before any member is built.
struct WithQtApp {
    WithQtApp() { qtApp(); }
};
