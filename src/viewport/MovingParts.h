#pragma once

#include <QRegion>

class TForm1;

// The viewport pixels covered now by what a pointer move redraws: the cursor overlay, the rubber
// band and the pick outline. What they covered before a move and after it is all that the move
// needs repainted, unless the model itself moved.
QRegion MovingParts(const TForm1& form);
