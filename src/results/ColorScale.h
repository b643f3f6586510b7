#pragma once

// A colour of the result ramp, each component 0..1.
struct RampColor {
    double R = 0;
    double G = 0;
    double B = 0;
    bool operator==(const RampColor&) const = default;
};

// The colour of `value` on the ramp from `min` (red) through yellow, green and cyan to `max`
// (blue). Values outside [min, max] take the end colours; with max equal to min a value above
// them is blue and every other value red.
RampColor ColorScale(double max, double min, double value);
