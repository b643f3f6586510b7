#include "app/Form1.h"

// Commands of the main window that are not built yet: their menu items and buttons are in the
// frame and do nothing. The folder that builds a group of them defines its Connect...Commands in
// a file of its own and removes the empty one here.

void TForm1::ConnectExchangeCommands() {}
