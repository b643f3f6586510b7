#pragma once

#include "app/controls/Tagged.h"

#include <QDialog>

class QPushButton;

// Asks at every processing run whether the analysis is geometrically linear or non-linear. The
// answer goes into the analysis-type flag, the Tag of the main window's hidden item NLG (0 linear,
// 1 non-linear), and its label into AnalysisName. Every showing starts from the linear answer, so
// a dialog closed without a choice leaves a linear analysis.
class TForm9 : public QDialog {
public:
    TForm9(QWidget* mainWindow, TMenuItem* analysisFlag);

    QPushButton* BitBtn1; // "Linear Geométrica"
    QPushButton* BitBtn2; // "Não-Linear Geométrica"
    QString AnalysisName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose(int flag, const QString& name);
    TMenuItem* NLG;
};
