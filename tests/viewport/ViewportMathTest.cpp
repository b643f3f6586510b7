// The zoom step, the grid arithmetic and the status texts, without widgets.
#include "viewport/GridMath.h"
#include "viewport/StatusTexts.h"
#include "viewport/ZoomStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ZoomStep, IsOneOrderBelowTheLeadingDigit) {
    const struct {
        float scale;
        double step;
    } cases[] = {
        {1.0f, 0.1},   {1.1f, 0.1},    {9.95f, 0.1},     {10.05f, 1.0},   {10.0f, 1.0},
        {99.9f, 1.0},  {100.0f, 10.0}, {0.5f, 0.01},     {0.0996f, 0.01}, {0.0994f, 0.001},
        {0.996f, 0.1}, {0.1f, 0.01},   {0.0105f, 0.001}, {0.01f, 0.001},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ZoomStepFor(c.scale), c.step) << "scale " << c.scale;
}

TEST(ZoomStep, StepsInTheSequenceOfTheZoomCommands) {
    float scale = 1.0f;
    // ZoomStepFor returns a double, so the sum is cast back to float as a stored scale would be.
    // Traced, 1.0 + 0.1 gives 1.1, and then 1.1 + 0.1 gives 1.2.
    scale = float(scale + ZoomStepFor(scale));
    EXPECT_FLOAT_EQ(scale, 1.1f);
    scale = float(scale + ZoomStepFor(scale));
    EXPECT_FLOAT_EQ(scale, 1.2f);
    // Zooming out never reaches 0: each step is at most a tenth of the scale.
    for (int i = 0; i < 2000; ++i)
        scale = float(scale - ZoomStepFor(scale));
    EXPECT_GT(scale, 0.0f);
}

TEST(ZoomStep, ScaleThatIsNoPositiveNumberGivesNoStep) {
    // Zero, negative, infinite and NaN scales all give a step of 0, so a scale stepped by this
    // value stays as it was.
    for (float scale : {0.0f, -1.0f, std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(ZoomStepFor(scale), 0.0) << scale;
}

// GridSpacing reads the whole text as a number. Surrounding blanks and exponent notation are
// accepted. Trailing characters or text that does not parse give 0, and so does "0" itself.
TEST(GridMath, SpacingTextThatIsNoNumberCountsAsZero) {
    const struct {
        const char* text;
        double spacing;
    } cases[] = {{"5", 5.0}, {"2.5", 2.5}, {" 7 ", 7.0}, {".", 0.0}, {"", 0.0},
                 {"0", 0.0}, {"abc", 0.0}, {"5x", 0.0},  {"-", 0.0}, {"1e2", 100.0}};
    for (const auto& c : cases)
        EXPECT_EQ(GridSpacing(c.text), c.spacing) << c.text;
}

// Each edge divided by the spacing is truncated towards zero. For example, -12/5 = -2.4 becomes -2
// (the line at -10), and 33/5 = 6.6 becomes 6 (the line at 30). Because of this, a window at 12
// starts from the line at 10, and a window ending at -12 ends at the line at -10. A spacing of 0
// gives the single index 0.
TEST(GridMath, IndicesCoverTheWindowTruncatedTowardsZero) {
    const struct {
        double low, high, spacing;
        qint64 first, last;
    } cases[] = {
        {-12.0, 33.0, 5.0, -2, 6}, // across the origin
        {12.0, 33.0, 5.0, 2, 6},   // right of the origin: one column before the edge, at 10
        {-33.0, -12.0, 5.0, -6, -2},
        {-12.0, 33.0, 0.0, 0, 0}, // collapsed to the line through the origin
        {0.0, 0.0, 0.0, 0, 0},
    };
    for (const auto& c : cases) {
        const GridIndexRange range = GridIndices(c.low, c.high, c.spacing);
        EXPECT_EQ(range.first, c.first) << c.low << " " << c.high << " " << c.spacing;
        EXPECT_EQ(range.last, c.last) << c.low << " " << c.high << " " << c.spacing;
    }
}

// The first argument divided by the second gives the spacing in pixels, for example 5 / 0.2 = 25.
// Exactly 3 pixels is not too dense, and a spacing of 0 never is.
TEST(GridMath, TooDenseBelowThreePixelsPerSpacing) {
    EXPECT_FALSE(GridTooDense(5.0, 0.2)); // 25 pixels
    EXPECT_FALSE(GridTooDense(3.0, 1.0)); // 3 pixels
    EXPECT_TRUE(GridTooDense(0.5, 0.2));  // 2.5 pixels
    EXPECT_TRUE(GridTooDense(1e-9, 0.2));
    EXPECT_FALSE(GridTooDense(0.0, 0.2)); // the collapsed line is a handful of points
}

// The value is divided by the spacing and rounded, with halves going to the even integer. So 2.5/5
// = 0.5 gives 0, 7.5/5 = 1.5 gives 2 (10), -7.5/5 gives -2 (-10), and 12.4/0.5 = 24.8 gives 25
// (12.5).
TEST(GridMath, SnapsToTheNearestMultipleWithHalvesToEven) {
    const struct {
        double value, spacing, snapped;
    } cases[] = {{2.0, 5.0, 0.0},   {3.0, 5.0, 5.0},   {2.5, 5.0, 0.0},   {7.5, 5.0, 10.0},
                 {-2.6, 5.0, -5.0}, {12.4, 0.5, 12.5}, {-7.5, 5.0, -10.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SnapToGrid(c.value, c.spacing), c.snapped) << c.value;
}

// Both coordinates use fixed eight decimals after a leading space, joined by " | ". -0.0 and
// -1e-10 print without a minus sign, but -1e-8 keeps its sign because it still shows a digit.
TEST(StatusTexts, CoordinatesWithEightDecimals) {
    EXPECT_EQ(CoordinateText(12.5, -3.0), " X = 12.50000000 | Y = -3.00000000");
    EXPECT_EQ(CoordinateText(-0.0, -1e-10), " X = 0.00000000 | Y = 0.00000000");
    EXPECT_EQ(CoordinateText(-1e-8, 123456.789), " X = -0.00000001 | Y = 123456.78900000");
}

// Only the parts that are present are labelled and joined by " | ". When both parts are empty, the
// text is empty.
TEST(StatusTexts, BarHoverNamesMaterialAndSection) {
    EXPECT_EQ(BarHoverText("Aço", ""), "Material: Aço");
    EXPECT_EQ(BarHoverText("Aço", "I200"), "Material: Aço | Seção: I200");
    EXPECT_EQ(BarHoverText("", "I200"), "Seção: I200");
    EXPECT_EQ(BarHoverText("", ""), "");
}

// Numbers are padded on the left to five characters, and longer numbers are not cut.
TEST(StatusTexts, NumberLabelsRightAlignedInFive) {
    EXPECT_EQ(NumberLabel(7), "    7");
    EXPECT_EQ(NumberLabel(12345), "12345");
    EXPECT_EQ(NumberLabel(123456), "123456");
}
