#include "app/AnalysisTypeDialog.h"

#include "platform/Command.h"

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
    BitBtn1 = new QPushButton(Linear, this);
    BitBtn1->setGeometry(10, 8, 177, 25);
    BitBtn2 = new QPushButton(NonLinear, this);
    BitBtn2->setGeometry(10, 40, 177, 25);
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    korv::connectCommand(BitBtn1, &QPushButton::clicked, this,
                         [this] { choose(AnalysisType::Linear, Linear); });
    korv::connectCommand(BitBtn2, &QPushButton::clicked, this,
                         [this] { choose(AnalysisType::NonLinear, NonLinear); });
}

void TForm9::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        analysis = AnalysisType::Linear;
        AnalysisName = Linear;
        move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TForm9::choose(AnalysisType type, const QString& name) {
    analysis = type;
    AnalysisName = name;
    accept();
}
