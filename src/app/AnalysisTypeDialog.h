#pragma once

#include "app/WindowState.h"

#include <QDialog>

class QPushButton;

// Asks at every processing run whether the analysis is geometrically linear or non-linear. The
// answer goes into the main window's analysis type, and its label into AnalysisName. Every showing
// starts from the linear answer, so a dialog closed without a choice leaves a linear analysis.
class TForm9 : public QDialog {
public:
    TForm9(QWidget* mainWindow, AnalysisType& analysis);

    QPushButton* linearButton;    // "Linear Geométrica"
    QPushButton* nonLinearButton; // "Não-Linear Geométrica"
    QString AnalysisName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose(AnalysisType type, const QString& name);
    AnalysisType& analysis;
};
