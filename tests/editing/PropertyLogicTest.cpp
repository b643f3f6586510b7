// The property editor's arithmetic and texts, free of widgets.
#include "editing/PropertyRecordLists.h"
#include "editing/PropertySection.h"
#include "model/ModelLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One section's four properties, whether SectionIsValid should accept them, and a description
// printed on failure.
struct SectionCase {
    const char* what;
    double area, inertia, height, centroid;
    bool valid;
};

TEST(SectionValidityTest, OneRootStrictlyInsideTheHeight) {
    const double inf = std::numeric_limits<double>::infinity();
    // A 0.3 by 0.4 rectangle gives area 0.12, inertia 0.0016 and centroid 0.2; the other rows
    // change one value to move a root outside the height or to break the arithmetic.
    const SectionCase cases[] = {
        {"0.3 x 0.4 rectangle: first root h/3", 0.12, 0.0016, 0.4, 0.2, true},
        {"first root below 0, second inside", 0.12, 0.005, 0.4, 0.01, true},
        {"first root below 0, second above h", 0.12, 0.01, 0.4, 0.01, false},
        {"negative radicand", 0.12, 0.0016, 0.4, 0.0, false},
        {"zero area: 0/0", 0.0, 0.0016, 0.4, 0.2, false},
        {"zero height", 0.12, 0.0016, 0.0, 0.0, false},
        {"infinite inertia", 0.12, inf, 0.4, 0.2, false},
        {"negative area", -0.12, 0.0016, 0.4, 0.2, false},
    };
    for (const SectionCase& c : cases)
        EXPECT_EQ(SectionIsValid(c.area, c.inertia, c.height, c.centroid), c.valid) << c.what;
}

// CreateModelLists runs before the lists are cleared, so they exist before any record is appended.
class RecordTextsTest : public testing::Test {
protected:
    void SetUp() override {
        CreateModelLists();
        MaterialList->Clear();
        DLoadList->Clear();
    }
    void TearDown() override {
        MaterialList->Clear();
        DLoadList->Clear();
    }
};

// The cases mark where the form switches: 0.0001 is written plainly but 0.00001 becomes "1E-5",
// and fifteen nines stay plain while 1e15 becomes "1E15"; longer values are rounded to 15
// significant digits.
TEST_F(RecordTextsTest, ValuesShowInTheGeneralNumberForm) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {21000, "21000"},
        {78.5, "78.5"},
        {0.00001, "1E-5"},
        {0.0001, "0.0001"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1e15, "1E15"},
        {999999999999999, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1.0 / 3, "0.333333333333333"},
        {0, "0"},
    };
    for (const Case& c : cases) {
        AppendRecord(PropertyPanel::Materials, "m", {{c.value, 0, 0}, 1});
        // Each case appends one more record, so its text is read from the last one.
        const int last = RecordCount(PropertyPanel::Materials) - 1;
        EXPECT_EQ(ValueTexts(PropertyPanel::Materials, last).first(), c.text) << c.value;
    }
}

TEST_F(RecordTextsTest, DistributedLoadKeepsItsSystemAndTypeWhenItsValuesChange) {
    // The trailing 1, 1 give the load system 1 and type 1 when it is created with group 7.
    AppendRecord(PropertyPanel::DistributedLoads, "q", {{1, 2, 3, 4}, 7}, 1, 1);
    // StoreValues replaces the four values and the group (7 becomes 2), but the name, system and
    // type stay as they were.
    StoreValues(PropertyPanel::DistributedLoads, 0, {{5, 6, 7, 8}, 2});
    const TLLoad& load = *(*DLoadList)[0];
    EXPECT_EQ(load.RWName, "q");
    EXPECT_EQ(load.RWCS, 1);
    EXPECT_EQ(load.RWCT, 1);
    EXPECT_EQ(ValueTexts(PropertyPanel::DistributedLoads, 0), (QStringList{"5", "6", "7", "8"}));
    EXPECT_EQ(load.RWGroup, 2);
}

} // namespace
