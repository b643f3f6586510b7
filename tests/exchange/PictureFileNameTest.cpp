// The file name a viewport picture is saved under.
#include "exchange/PictureFileName.h"

#include <gtest/gtest.h>

namespace {

// Any extension in the last path component is kept, in any case. Slash, backslash and colon all
// end the folder part, so dots in "dados.v2", "d.v2:" or a drive prefix do not count. A name that
// starts with a dot is left unchanged.
TEST(PictureFileName, BmpIsAddedOnlyWhenTheNameHasNoExtension) {
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"vista", "vista.bmp"},
        {"vista.png", "vista.png"},
        {"vista.", "vista."},
        {"vista.BMP", "vista.BMP"},
        {"/home/ana/dados.v2/vista", "/home/ana/dados.v2/vista.bmp"},
        {"/home/ana/dados.v2/vista.v3", "/home/ana/dados.v2/vista.v3"},
        {"C:\\dados.v2\\vista", "C:\\dados.v2\\vista.bmp"},
        {"C:vista", "C:vista.bmp"},
        {"d.v2:vista", "d.v2:vista.bmp"},
        {"/home/ana/.vista", "/home/ana/.vista"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(korv::pictureFileName(c.chosen), c.saved) << c.chosen;
}

} // namespace
