/*
 * Creates the model lists before the QApplication exists and the forms after it. It then shows the
 * main window and destroys the forms once the event loop returns.
 */
#include "app/Form1.h"
#include "app/Forms.h"
#include "model/ModelLists.h"
#include "platform/HugePages.h"

#include <QApplication>

int main(int argc, char** argv) {
    korv::restartWithHugePages(argv);
    CreateModelLists();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvatile");
    QApplication::setStyle("Fusion");
    CreateForms();
    Form1->show();
    const int exitCode = QApplication::exec();
    DestroyForms();
    return exitCode;
}
