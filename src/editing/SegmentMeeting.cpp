#include "editing/SegmentMeeting.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace {

using Extended = long double;

struct Point {
    float x, y;
};

// Points closer than this on X and on Y share one node.
constexpr Extended NodeMergeDistance = 1e-8L;
// How many float epsilons of the coordinates a point on a bar may lie off it.
constexpr Extended FloatEpsilons = 8;

bool Within(double value, float a, float b, Extended tolerance) {
    return value - Extended(std::max(a, b)) < tolerance &&
           value - Extended(std::min(a, b)) > -tolerance;
}

bool AtEnd(double x, double y, float endX, float endY, Extended tolerance) {
    return std::fabs(Extended(x) - endX) < tolerance && std::fabs(Extended(y) - endY) < tolerance;
}

Extended LargestMagnitude(std::initializer_list<float> coordinates) {
    Extended largest = 0;
    for (const float c : coordinates)
        largest = std::max(largest, Extended(std::fabs(c)));
    return largest;
}

Extended MeetingTolerance(Extended magnitude) {
    return std::max(FloatEpsilons * FLT_EPSILON * magnitude, NodeMergeDistance);
}

} // namespace

SegmentMeeting MeetSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                            float y4) {
    const Extended dxA = Extended(x2) - x1;
    const Extended dyA = Extended(y2) - y1;
    const Extended dxB = Extended(x4) - x3;
    const Extended dyB = Extended(y4) - y3;
    const Extended tolerance = MeetingTolerance(LargestMagnitude({x1, y1, x2, y2, x3, y3, x4, y4}));
    // A zero denominator (parallel bars) gives an infinite or NaN X, which lies in no range.
    const double x = double((dxB * x1 * dyA - dxA * x3 * dyB + (Extended(y3) - y1) * dxA * dxB) /
                            (dxB * dyA - dxA * dyB));
    SegmentMeeting meeting;
    if (!Within(x, x1, x2, tolerance) || !Within(x, x3, x4, tolerance))
        return meeting;
    const double y = dxA != 0 ? double(y1 + dyA / dxA * (x - Extended(x1)))
                              : double(y3 + dyB / dxB * (x - Extended(x3)));
    if (!Within(y, y1, y2, tolerance) || !Within(y, y3, y4, tolerance))
        return meeting;
    meeting.meets = true;
    meeting.x = x;
    meeting.y = y;
    meeting.startOfA = AtEnd(x, y, x1, y1, tolerance);
    meeting.endOfA = AtEnd(x, y, x2, y2, tolerance);
    meeting.startOfB = AtEnd(x, y, x3, y3, tolerance);
    meeting.endOfB = AtEnd(x, y, x4, y4, tolerance);
    // A point at an end of one bar alone becomes that end exactly.
    if ((meeting.startOfA || meeting.endOfA) != (meeting.startOfB || meeting.endOfB)) {
        const Point end = meeting.startOfA   ? Point{x1, y1}
                          : meeting.endOfA   ? Point{x2, y2}
                          : meeting.startOfB ? Point{x3, y3}
                                             : Point{x4, y4};
        meeting.x = end.x;
        meeting.y = end.y;
    }
    return meeting;
}
