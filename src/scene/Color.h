#pragma once

#include <QColor>

namespace korv::scene {

// A colour as four 32-bit floats between 0 and 1. The scene draws without blending, so alpha is
// kept for the callers' sake but every colour is painted opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    QColor toQColor() const { return QColor::fromRgbF(r, g, b, 1.0f); }
    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace korv::scene
