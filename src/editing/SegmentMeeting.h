#pragma once

// Where two bars meet, each given by its start and end point as 32-bit model coordinates.
struct SegmentMeeting {
    bool meets = false; // the point lies on both bars
    double x = 0;
    double y = 0;
    // The meeting point is (within the tolerance) this end of a bar.
    bool startOfA = false;
    bool endOfA = false;
    bool startOfB = false;
    bool endOfB = false;
};

// Tolerance of the end and y-range tests, in model units.
inline constexpr long double MeetingTolerance = 1e-12L;

// The meeting point of the lines through bars A and B, and whether it lies on both bars. The
// point is worked out in extended precision and rounded to double. Parallel and collinear bars
// have no single meeting point and never meet, overlapping ones included.
SegmentMeeting MeetSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                            float y4);
