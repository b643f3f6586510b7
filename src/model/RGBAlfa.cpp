/*
 * Sets the four colour parts and hands them, as floats, to a direct canvas.
 */
#include "model/RGBAlfa.h"

#include "scene/DirectCanvas.h"

void TRGBAlfa::SetRGBA(double r, double g, double b, double alfa) {
    R = r;
    G = g;
    B = b;
    Alfa = alfa;
}

void TRGBAlfa::GLColor(korv::scene::DirectCanvas& canvas) const {
    canvas.setColor({float(R), float(G), float(B), float(Alfa)});
}
