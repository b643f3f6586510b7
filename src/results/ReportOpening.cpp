/*
 * Wires the report button to opening the viewer, which takes the current report's text before its
 * window opens.
 */
#include "app/Form1.h"
#include "app/Forms.h"
#include "platform/Command.h"
#include "results/ReportViewer.h"

#include <QToolButton>

void TForm1::ConnectReportCommands() {
    korv::connectCommand(reportButton, &QToolButton::clicked, this, &TForm1::openReport);
}

void TForm1::openReport() {
    Form12->ShowReport(Report);
    Form12->openTool();
}
