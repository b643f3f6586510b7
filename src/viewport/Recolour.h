#pragma once

#include "scene/Color.h"

class TForm1;

// Selected nodes and bars are drawn in this colour.
constexpr korv::scene::Color SelectionRed{1.0f, 0.0f, 0.0f, 1.0f};

// Re-sizes the axes and every node and bar for the current zoom, in list order, and draws them
// in their normal colours (which takes the red off a selection).
void RescaleModel(TForm1& form);

// Re-colours the selected nodes and bars at the current zoom. Other hits of the selection (symbol
// lines, the outline) and hits whose object is gone are passed over.
void ColourSelection(TForm1& form, const korv::scene::Color& nodeColor,
                     const korv::scene::Color& elementColor);
