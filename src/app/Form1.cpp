#include "app/Form1.h"

#include "app/CreditsWindow.h"
#include "app/Forms.h"
#include "app/SplashWindow.h"
#include "app/controls/AlignLayout.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/MessageBoxes.h"
#include "scene/Scene.h"
#include "scene/Viewer.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <clocale>

namespace {

// Numbers are read and written with "." whatever the user's settings.
void UseDecimalPoint() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

bool DecimalPointInUse() {
    return QLocale().decimalPoint() == "." && *std::localeconv()->decimal_point == '.';
}

} // namespace

TForm1::TForm1() {
    UseDecimalPoint();
    // The frame's pictures lie under the start folder.
    StartDir = QDir::currentPath();
    setWindowTitle("Korvatile");

    ClientArea = new QWidget(this);
    new AlignLayout(ClientArea);
    setCentralWidget(ClientArea);
    CreateMenus();
    CreateToolBar();
    CreateToolPanels();
    CreateViewport();
    CreateLegend();
    CreateScene();

    splashTimer = new QTimer(this);
    splashTimer->setInterval(2000);
    connect(splashTimer, &QTimer::timeout, this, &TForm1::endSplash);

    SetModelContext(&Model);

    ConnectCommands();
    // Maximised; the size is given too for desktops that leave maximising to the program.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

TForm1::~TForm1() {
    if (shortcutHook)
        qApp->removeEventFilter(shortcutHook);
    // Bars and nodes are scene objects: they go before the scene that holds them.
    if (ElementList && NodeList)
        RemoveNodesAndBars();
    SetModelContext(nullptr);
    GLSceneViewer->setScene(nullptr);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        showSplashOnFirstShow();
}

void TForm1::showSplashOnFirstShow() {
    if (!DecimalPointInUse()) {
        korv::showMessage("O símbolo separador de decimal deve ser definido como \".\"");
        close();
    }
    Form4->move(frameGeometry().center() - Form4->rect().center());
    Form4->show();
    setEnabled(false);
    // A window owned by a disabled window is disabled with it, and would show its picture greyed.
    Form4->setEnabled(true);
    Form4->raise();
    splashTimer->start();
}

void TForm1::endSplash() {
    Form4->hide();
    setEnabled(true);
    splashTimer->stop();
}

void TForm1::exitProgram() {
    if (korv::confirm("O Programa será encerrado e as modificações serão perdidas.\rDeseja "
                      "Continuar?"))
        close();
}

void TForm1::openCredits() {
    Form7->openTool();
}
