/*
 * Wires the viewport in one call: zoom, geometry buttons, layers, pointer input, tool panels, then
 * shortcuts.
 */
#include "app/Form1.h"

#include "viewport/Connections.h"

void TForm1::ConnectViewportCommands() {
    ConnectZoom(*this);
    CreateGeometryButtons(*this);
    ConnectLayers(*this);
    ConnectViewportInput(*this);
    ConnectToolPanels(*this);
    ConnectShortcuts(*this);
}
