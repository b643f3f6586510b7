// A project's folder and name from the name of the file chosen in a dialog.
#include "project/ProjectNames.h"

#include <gtest/gtest.h>

namespace {

// Each row traces one chosen file name: the folder keeps its trailing slash, and the name is cut
// at the first dot of the last path part, so "/obras/ponte.final.lib" gives "ponte". A dot inside
// the folder, as in "/obras.2024/", is not a cut point, and a name without any dot stays whole.
TEST(ProjectNamesTest, FolderKeepsItsSlashAndTheNameEndsAtItsFirstDot) {
    const struct {
        QString fileName, dir, name;
    } cases[] = {
        {"/obras/ponte.lib", "/obras/", "ponte"},
        {"/obras/ponte.final.lib", "/obras/", "ponte"},
        {"/obras/ponte", "/obras/", "ponte"},
        {"/obras.2024/ponte.lib", "/obras.2024/", "ponte"},
        {"/obras/ponte_cb.lib", "/obras/", "ponte_cb"},
        {"/ponte.lib", "/", "ponte"},
        {"/obras/Galpão Sul.lib", "/obras/", "Galpão Sul"},
    };
    for (const auto& c : cases) {
        const ProjectNames names = ProjectNamesOf(c.fileName);
        // All rows share one test, so the file name is streamed into each failure message to show
        // which row broke.
        EXPECT_EQ(names.dir, c.dir) << c.fileName.toStdString();
        EXPECT_EQ(names.name, c.name) << c.fileName.toStdString();
    }
}

} // namespace
