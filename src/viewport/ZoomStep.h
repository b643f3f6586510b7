#pragma once

// The additive step of the stepped zoom for a scene scale: one order of magnitude below the
// scale's leading digit (for scales below 1, of the scale rounded to two significant digits), so
// that each step is about a tenth of the scale at most and zooming out never reaches 0.
// 1 gives 0.1, 10 gives 1, 0.5 gives 0.01, 0.0996 gives 0.01, 0.0994 gives 0.001.
// A scale that is not a positive finite number gives 0.
double ZoomStepFor(float sceneScale);
