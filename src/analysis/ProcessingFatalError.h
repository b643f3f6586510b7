#pragma once

class TForm1;

// A solver run left a result file missing: the user is told, the main window goes back to edit
// view and the program ends at once.
[[noreturn]] void EndAfterMissingResultFile(TForm1& form);
