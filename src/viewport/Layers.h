#pragma once

#include "app/controls/ControlTypes.h"

#include <array>
#include <utility>

class TForm1;
namespace korv::scene {
class Object;
}

// The first nine View items, each with the model layer it shows or hides.
std::array<std::pair<TMenuItem*, korv::scene::Object*>, 9> ViewLayers(const TForm1& form);

// The layers that would get in the way of a rectangle pick (labels, symbols, axes, grid): hidden
// for the pick, then shown again as the View items and the "Eixos" and "Grid" buttons say.
void HideLayersForPick(TForm1& form);
void ShowLayersFromControls(TForm1& form);
