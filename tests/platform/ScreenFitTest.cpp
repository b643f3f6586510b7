/*
 * Checks FrameWithin, which places a window frame inside a screen's available area. A frame that
 * fits stays where it is, and one that overruns is moved back left or up. One larger than the area
 * is cut to the area, but never below the given smallest size. When it still does not fit, its
 * left and top edges stay inside the area.
 */
#include "platform/ScreenFit.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by the test framework beside QRect, in the global namespace.
static void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace {

// The report viewer's frame, 429, 276 with 733 x 636, on screens of several sizes, some with a
// task bar, and windows that cannot shrink.
TEST(ScreenFit, FrameIsKeptWhereItFitsAndMovedAndCutWhereItDoesNot) {
    // The frame ends at x 1162 and y 912, which is why a 1162 x 912 area fits it exactly.
    const QRect viewer(429, 276, 733, 636);
    // Worked moves: on a 900-high area the top becomes 900 - 636 = 264; on a 728-high area it
    // becomes 92; on a 1024-wide area the left becomes 1024 - 733 = 291. With an empty smallest
    // size the height is cut to the area's 600.
    const struct {
        const char* what;
        QRect frame;
        QRect area;
        QSize smallest;
        QRect placed;
    } cases[] = {
        {"fits: kept", viewer, {0, 0, 1280, 1024}, {}, viewer},
        {"fits exactly to the last pixel", viewer, {0, 0, 1162, 912}, {}, viewer},
        {"900 high: moved up", viewer, {0, 0, 1440, 900}, {}, {429, 264, 733, 636}},
        {"768 high with a task bar below", viewer, {0, 0, 1366, 728}, {}, {429, 92, 733, 636}},
        {"a task bar on top", {429, 10, 733, 636}, {0, 40, 1366, 728}, {}, {429, 40, 733, 636}},
        {"narrow: moved left", viewer, {0, 0, 1024, 1024}, {}, {291, 276, 733, 636}},
        {"600 high: moved and cut", viewer, {0, 0, 1024, 600}, {}, {291, 0, 733, 600}},
        {"beyond the left and top", {-50, -20, 300, 200}, {0, 0, 800, 600}, {}, {0, 0, 300, 200}},
        {"an area further right", viewer, {1280, 0, 1024, 600}, {}, {1280, 0, 733, 600}},
        {"cut no further than it shrinks",
         viewer,
         {0, 0, 1024, 600},
         {733, 650},
         {291, 0, 733, 650}},
        {"wider than the screen: its left edge stays in",
         {100, 50, 900, 300},
         {0, 0, 800, 600},
         {900, 300},
         {0, 50, 900, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The frame, area and result are compared as whole rectangles; SCOPED_TRACE names the row
        // that failed.
        EXPECT_EQ(korv::FrameWithin(c.frame, c.area, c.smallest), c.placed);
    }
}

} // namespace
