// Which models the processing command refuses, and with which message.
#include "analysis/ModelCheck.h"

#include "model/Element.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// These are the exact message texts expected from ModelCheckMessage, spelling included.
const QString NoBars = "Não existem Elementos definitos";
const QString Incomplete =
    "Faltando definição de Material e/ou Seção Transversal para um ou mais Elementos";

// An empty name counts as missing. Names that match no material or section record still pass, and
// a complete model gives an empty message.
TEST(ModelCheckTest, BarsNeedAMaterialNameAndASectionName) {
    using Bars = std::vector<std::pair<QString, QString>>; // material, section of each bar
    // Each case holds a label for failures, the material and section names of each bar, and the
    // expected message.
    const struct {
        const char* model;
        Bars bars;
        QString message;
    } cases[] = {
        {"no bars", {}, NoBars},
        {"complete", {{"Aço", "W200"}, {"Aço", "W250"}}, ""},
        {"last bar without section", {{"Aço", "W200"}, {"Aço", ""}}, Incomplete},
        {"only a material missing", {{"Aço", "W200"}, {"", "W200"}}, Incomplete},
        {"nothing assigned", {{"", ""}}, Incomplete},
        {"names of no record", {{"Madeira", "Tora"}}, ""},
    };
    for (const auto& c : cases) {
        // Each case builds a fresh list, so bars from one case never reach the next.
        TSObjectList<TElement> elements;
        for (const auto& [material, section] : c.bars) {
            auto* bar = new TElement;
            bar->RWMat = material;
            bar->RWSec = section;
            elements.Add(bar);
        }
        // Streaming the label names the failing case in the test output.
        EXPECT_EQ(ModelCheckMessage(elements), c.message) << c.model;
    }
}

} // namespace
