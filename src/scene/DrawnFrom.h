#pragma once

#include "scene/Affine.h"

#include <QRect>
#include <QRegion>

namespace korv::scene {

class Object;

// The pixels that the shown objects drawn from `first` on (in drawing order: `first`, what it
// holds, and everything drawn after it) may cover, antialiased edges included, within the
// viewport; worldToPixel maps world points to pixels. Made by walking those objects alone, so
// that it costs nothing on a large model whose changing objects are a few lines drawn last.
QRegion pixelsDrawnFrom(const Object& first, const Affine& worldToPixel, const QRect& viewport);

} // namespace korv::scene
