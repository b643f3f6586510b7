// Where two bars meet, and which of their ends the meeting point is.
#include "editing/SegmentMeeting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
    const char* name;
    float a[4]; // start and end of bar A
    float b[4]; // start and end of bar B
    bool meets;
    double x, y;
    bool startOfA, endOfA, startOfB, endOfB;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const Case Cases[] = {
    {"crossing", {0, 0, 10, 0}, {5, -5, 5, 5}, true, 5, 0, false, false, false, false},
    {"slanted crossing", {0, 0, 1, 3}, {0, 1, 1, 0}, true, 0.25, 0.75, false, false, false, false},
    {"start of B inside A", {0, 0, 10, 0}, {5, 0, 5, 5}, true, 5, 0, false, false, true, false},
    {"end of B inside A", {0, 0, 10, 0}, {5, 5, 5, 0}, true, 5, 0, false, false, false, true},
    // A upright: the height is taken from B.
    {"start of A inside B", {5, 0, 5, 5}, {0, 0, 10, 0}, true, 5, 0, true, false, false, false},
    {"end of A inside B", {2, 7, 2, 2}, {0, 2, 5, 2}, true, 2, 2, false, true, false, false},
    {"shared end", {0, 0, 10, 0}, {10, 0, 10, 10}, true, 10, 0, false, true, true, false},
    {"beyond the end of A",
     {0, 0, 10, 0},
     {12, -5, 12, 5},
     false,
     0,
     0,
     false,
     false,
     false,
     false},
    {"beyond the end of B", {0, 0, 10, 0}, {5, 1, 5, 6}, false, 0, 0, false, false, false, false},
    {"parallel", {0, 0, 10, 0}, {0, 3, 10, 3}, false, 0, 0, false, false, false, false},
    {"collinear overlap", {0, 0, 10, 0}, {5, 0, 15, 0}, false, 0, 0, false, false, false, false},
    {"upright overlap", {0, 0, 0, 10}, {0, 5, 0, 15}, false, 0, 0, false, false, false, false},
    {"same bar", {0, 0, 10, 10}, {0, 0, 10, 10}, false, 0, 0, false, false, false, false},
    // The ranges and ends allow for the rounding of 32-bit coordinates: 8 float epsilons of the
    // largest coordinate, about 1e-5 here. A point at an end is that end exactly.
    {"end within the tolerance",
     {0, 0, 10, 0},
     {5, 5e-6f, 5, 5},
     true,
     5,
     double(5e-6f),
     false,
     false,
     true,
     false},
    {"end short of A by more",
     {0, 0, 10, 0},
     {5, 2e-5f, 5, 5},
     false,
     0,
     0,
     false,
     false,
     false,
     false},
    {"end past A by more",
     {0, 0, 10, 0},
     {5, -2e-5f, 5, 5},
     true,
     5,
     0,
     false,
     false,
     false,
     false},
    {"crossing near an end",
     {0, 0, 10, 0},
     {1e-3f, -5, 1e-3f, 5},
     true,
     double(1e-3f),
     0,
     false,
     false,
     false,
     false},
    // Never less than the distance within which two points are one node.
    {"end within a node's distance",
     {0, 0, 1e-3f, 0},
     {5e-4f, 5e-9f, 5e-4f, 1e-3f},
     true,
     double(5e-4f),
     double(5e-9f),
     false,
     false,
     true,
     false},
    // A point on a sloped bar lies off it in float coordinates.
    {"end on a sloped bar",
     {0, 0, 0.3f, 0.1f},
     {0.1f, float(0.1 / 3), 0.1f, 1},
     true,
     double(0.1f),
     double(float(0.1 / 3)),
     false,
     false,
     true,
     false},
    {"sloped end on a sloped bar",
     {0, 0, 0.3f, 0.1f},
     {0.1f, float(0.1 / 3), 0.2f, 1},
     true,
     double(0.1f),
     double(float(0.1 / 3)),
     false,
     false,
     true,
     false},
    {"end of A on sloped B",
     {0.2f, 1, 0.1f, float(0.1 / 3)},
     {0, 0, 0.3f, 0.1f},
     true,
     double(0.1f),
     double(float(0.1 / 3)),
     false,
     true,
     false,
     false},
};

class SegmentMeetingTest : public testing::TestWithParam<Case> {};

TEST_P(SegmentMeetingTest, MeetingPointAndEnds) {
    const Case& c = GetParam();
    const SegmentMeeting m =
        MeetSegments(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]);
    ASSERT_EQ(m.meets, c.meets);
    if (!c.meets)
        return;
    EXPECT_EQ(m.x, c.x);
    EXPECT_EQ(m.y, c.y);
    EXPECT_EQ(m.startOfA, c.startOfA);
    EXPECT_EQ(m.endOfA, c.endOfA);
    EXPECT_EQ(m.startOfB, c.startOfB);
    EXPECT_EQ(m.endOfB, c.endOfB);
}

INSTANTIATE_TEST_SUITE_P(Bars, SegmentMeetingTest, testing::ValuesIn(Cases));

// A point that no double holds exactly comes out rounded, not cut short: a crossing at a third.
TEST(SegmentMeeting, InexactPointIsRoundedToTheNearestDouble) {
    const SegmentMeeting m = MeetSegments(0, 0, 1, 1, 0, 1, 0.5f, 0);
    ASSERT_TRUE(m.meets);
    EXPECT_EQ(m.x, 1.0 / 3.0);
    EXPECT_EQ(m.y, 1.0 / 3.0);
}

} // namespace
