/*
 * Wires the frame's own menu items and the exit tool button to TForm1 slots through
 * korv::connectCommand, then calls the Connect methods for each remaining area. The item and
 * button members it uses are created by CreateMenus and CreateToolBar, so both must run before
 * this does.
 */
#include "app/Form1.h"
#include "platform/Command.h"

#include <QToolButton>

// The commands of start-up, exit, credits and the model-data dialogs; then each folder connects
// the commands it builds.
void TForm1::ConnectCommands() {
    using korv::connectCommand;
    // Exit is reachable from both the menu item and the tool button, and both lead to the same
    // slot.
    connectCommand(exitItem, &QAction::triggered, this, &TForm1::exitProgram);
    connectCommand(exitButton, &QToolButton::clicked, this, &TForm1::exitProgram);
    connectCommand(creditsItem, &QAction::triggered, this, &TForm1::openCredits);
    connectCommand(combinationTableItem, &QAction::triggered, this, &TForm1::openCombinationTable);
    connectCommand(basicLoadCaseTableItem, &QAction::triggered, this,
                   &TForm1::openBasicLoadCaseTable);
    connectCommand(projectDataItem, &QAction::triggered, this, &TForm1::openProjectData);
    // The NLG item is checkable, so triggering it flips its tick before the signal arrives; the
    // slot then reads the new state.
    connectCommand(nonLinearItem, &QAction::triggered, this, &TForm1::takeAnalysisTypeFromItem);
    connectCommand(imperfectionsItem, &QAction::triggered, this, &TForm1::openImperfections);

    ConnectViewportCommands();
    ConnectEditingCommands();
    ConnectProjectCommands();
    ConnectAnalysisCommands();
    ConnectResultCommands();
    ConnectReportCommands();
    ConnectExchangeCommands();
}
