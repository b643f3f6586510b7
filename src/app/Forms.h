#pragma once

class TForm1;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;

// The program's windows, created once at start-up and living for the whole run. The main window
// owns the others.
extern TForm1* Form1;
extern TForm4* Form4;   // splash window
extern TForm5* Form5;   // combination table
extern TForm6* Form6;   // basic load case table
extern TForm7* Form7;   // credits
extern TForm8* Form8;   // project data
extern TForm9* Form9;   // analysis type
extern TForm10* Form10; // DXF text
extern TForm11* Form11; // imperfections
extern TForm12* Form12; // processing report viewer

// Creates the windows in the start-up order: the main window first (its creation event runs),
// then line entry, splash, combinations, basic load cases, credits, project data, analysis type,
// DXF text, imperfections and report viewer, each running its own creation event. All but the
// main window stay hidden.
void CreateForms();
// Destroys the main window and with it every other window.
void DestroyForms();
