/*
 * Solves the section's width relation in closed form and accepts the section when either root lies
 * strictly between 0 and the height.
 */
#include "editing/PropertySection.h"

#include <cmath>

namespace {

// NaN fails both comparisons, infinity the second.
bool StrictlyInside(double root, double height) {
    return 0 < root && root < height;
}

} // namespace

bool SectionIsValid(double area, double inertia, double height, double centroid) {
    const double a = area;
    const double h = height;
    const double c = centroid;
    const double t = -47 * h * h + 108 * h * c;
    const double s = std::sqrt(((t - 108 * c * c) * a + 432 * inertia) * a);
    const double k = (h - 18 * c) * a;
    // With a zero area, s and k are both 0, so this gives -0/0, which is NaN and fails both range
    // tests.
    const double r1 = -(k + s) / 12 / a;
    const double r2 = -(k - s) / 12 / a;
    return StrictlyInside(r1, h) || StrictlyInside(r2, h);
}
