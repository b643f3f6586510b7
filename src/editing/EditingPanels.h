#pragma once

class TForm1;

// The controls of the supports and hinges panels, made inside the panels of the main window's
// frame and tied to their commands; and the intersection mode tied to its "Geometria" button.
// The main window runs this once, when it is created, after the "Geometria" buttons exist.
void ConnectSplittingSupportsAndHinges(TForm1& form);

void CreateSupportsPanel(TForm1& form);
void CreateHingesPanel(TForm1& form);
