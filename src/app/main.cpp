#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvatile");
    QMainWindow window;
    window.setWindowTitle("Korvatile");
    window.showMaximized();
    return app.exec();
}
