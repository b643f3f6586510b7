#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

// How well text reads on its background: the contrast ratio of relative luminances, from 1 (no
// contrast) to 21 (black on white); 4.5 is the usual least for normal text.
inline double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast of any pixel of the picture against the background: the text's own
// colour where the picture holds text.
inline double LargestContrast(const QImage& picture, const QColor& background) {
    double largest = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            largest = std::max(largest, ContrastRatio(picture.pixelColor(x, y), background));
    return largest;
}
