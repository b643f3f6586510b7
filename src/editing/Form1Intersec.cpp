#include "app/Form1.h"

// Cuts the bars that the newest bar crosses or touches, so that they meet at shared nodes. The
// splitting is not built yet: drawing with the intersection mode on leaves the bars as drawn.
void TForm1::Intersec() {}
