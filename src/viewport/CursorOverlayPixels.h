#pragma once

#include <QRegion>

class TForm1;

// The viewport pixels the cursor overlay covers now. The overlay is drawn from the window's
// state, not from the scene, so a pointer move asks for it to be repainted where it was and where
// it is; what the move changes in the scene (the rubber band, the pick outline, a pan) the
// viewport repaints by itself.
QRegion CursorOverlayPixels(const TForm1& form);
