/*
 * Offers a two-button choice between geometrically linear and non-linear analysis. The choice is
 * written straight into the main window's AnalysisType, with its label in AnalysisName, and then
 * the dialog accepts. Each showing requested by the program first resets both to linear and
 * centres the dialog.
 */
#include "app/AnalysisTypeDialog.h"

#include "platform/Command.h"
#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {
const QString Linear = "Linear Geométrica";
const QString NonLinear = "Não-Linear Geométrica";
} // namespace

TForm9::TForm9(QWidget* mainWindow, AnalysisType& analysis)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      analysis(analysis) {
    setWindowTitle("Tipo de Análise");
    setFixedSize(196, 72);
    linearButton = new QPushButton(Linear, this);
    linearButton->setGeometry(10, 8, 177, 25);
    nonLinearButton = new QPushButton(NonLinear, this);
    nonLinearButton->setGeometry(10, 40, 177, 25);
    linearButton->setAutoDefault(false);
    nonLinearButton->setAutoDefault(false);
    korv::connectCommand(linearButton, &QPushButton::clicked, this,
                         [this] { choose(AnalysisType::Linear, Linear); });
    korv::connectCommand(nonLinearButton, &QPushButton::clicked, this,
                         [this] { choose(AnalysisType::NonLinear, NonLinear); });
}

void TForm9::showEvent(QShowEvent* event) {
    // A show sent by the window system, such as after un-minimising, keeps the current answer and
    // position.
    if (!event->spontaneous()) {
        analysis = AnalysisType::Linear;
        AnalysisName = Linear;
        // The dialog is centred on the primary screen's free area, then handed to
        // korv::PlaceOnScreen.
        move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
        korv::PlaceOnScreen(*this);
    }
    QDialog::showEvent(event);
}

void TForm9::choose(AnalysisType type, const QString& name) {
    // Both are set before accept(), so the caller reads them once the dialog closes.
    analysis = type;
    AnalysisName = name;
    accept();
}
