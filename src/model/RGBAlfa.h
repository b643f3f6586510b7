#pragma once

namespace korv::scene {
class DirectCanvas;
}

// A colour with opacity, each part between 0 and 1.
class TRGBAlfa {
public:
    TRGBAlfa() = default;
    TRGBAlfa(double r, double g, double b, double alfa) : R(r), G(g), B(b), Alfa(alfa) {}

    void SetRGBA(double r, double g, double b, double alfa);
    // Makes this the drawing colour of a direct layer's render callback.
    void GLColor(korv::scene::DirectCanvas& canvas) const;

    double R = 0;
    double G = 0;
    double B = 0;
    double Alfa = 1; // 1 = opaque
};
