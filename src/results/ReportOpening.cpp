#include "app/Form1.h"
#include "app/Forms.h"
#include "platform/Command.h"
#include "results/ReportViewer.h"

#include <QToolButton>

void TForm1::ConnectReportCommands() {
    korv::connectCommand(ToolButton20, &QToolButton::clicked, this, &TForm1::ToolButton20Click);
}

void TForm1::ToolButton20Click() {
    Form12->ShowReport(Report);
    Form12->openTool();
}
