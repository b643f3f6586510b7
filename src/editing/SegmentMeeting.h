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

// The meeting point of the lines through bars A and B, and whether it lies on both bars. The
// point is worked out in extended precision and rounded to double. Parallel and collinear bars
// have no single meeting point and never meet, overlapping ones included.
//
// The coordinates are only as exact as 32-bit floats, so a point on a bar may lie off it by a few
// units in the last place of the coordinates: the range and end tests allow a tolerance of a few
// float epsilons of the largest coordinate of the two bars (which bounds their lengths), and never
// less than the distance within which two points are one node. When the meeting point is an end of
// exactly one of the bars, it is that end to the last bit, so that the pieces made there take its
// node.
SegmentMeeting MeetSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                            float y4);
