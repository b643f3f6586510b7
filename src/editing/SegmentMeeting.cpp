#include "editing/SegmentMeeting.h"

#include <algorithm>
#include <cmath>

namespace {

using Extended = long double;

// The x range is compared exactly: a vertical bar's own x is met only by an exact X.
bool WithinX(double x, float a, float b) {
    return std::min(a, b) <= x && x <= std::max(a, b);
}

// The y range allows the tolerance on both sides; a NaN lies in no range.
bool WithinY(double y, float a, float b) {
    return Extended(y) - std::max(a, b) < MeetingTolerance &&
           Extended(y) - std::min(a, b) > -MeetingTolerance;
}

bool AtEnd(double x, double y, float endX, float endY) {
    return std::fabs(Extended(x) - endX) < MeetingTolerance &&
           std::fabs(Extended(y) - endY) < MeetingTolerance;
}

} // namespace

SegmentMeeting MeetSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                            float y4) {
    const Extended dxA = Extended(x2) - x1;
    const Extended dyA = Extended(y2) - y1;
    const Extended dxB = Extended(x4) - x3;
    const Extended dyB = Extended(y4) - y3;
    // A zero denominator (parallel bars) gives an infinite or NaN X, which lies in no range.
    const double x = double((dxB * x1 * dyA - dxA * x3 * dyB + (Extended(y3) - y1) * dxA * dxB) /
                            (dxB * dyA - dxA * dyB));
    SegmentMeeting meeting;
    if (!WithinX(x, x1, x2) || !WithinX(x, x3, x4))
        return meeting;
    const double y = dxA != 0 ? double(y1 + dyA / dxA * (x - Extended(x1)))
                              : double(y3 + dyB / dxB * (x - Extended(x3)));
    if (!WithinY(y, y1, y2) || !WithinY(y, y3, y4))
        return meeting;
    meeting.meets = true;
    meeting.x = x;
    meeting.y = y;
    meeting.startOfA = AtEnd(x, y, x1, y1);
    meeting.endOfA = AtEnd(x, y, x2, y2);
    meeting.startOfB = AtEnd(x, y, x3, y3);
    meeting.endOfB = AtEnd(x, y, x4, y4);
    return meeting;
}
