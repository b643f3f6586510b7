#pragma once

class TForm1;

// Each topic of the viewport ties its commands to the controls of the main window's frame; the
// main window runs them once, when it is created.
void ConnectZoom(TForm1& form);
void ConnectLayers(TForm1& form);
void ConnectViewportInput(TForm1& form);
void ConnectToolPanels(TForm1& form);
void CreateGeometryButtons(TForm1& form);
void ConnectShortcuts(TForm1& form);
