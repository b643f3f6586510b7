#pragma once

class TForm1;

// The layers that would get in the way of a rectangle pick (labels, symbols, axes, grid): hidden
// for the pick, then shown again as the View items and the "Eixos" and "Grid" buttons say.
void HideLayersForPick(TForm1& form);
void ShowLayersFromControls(TForm1& form);
