/*
 * Reads the solver's member, nodal and reaction files into a ResultSet. TextReader holds a whole
 * file and one cursor: number() takes the next blank-delimited token, skipLine() ends the current
 * line and scan() passes the next line that starts with "#". Each reader must call these in the
 * order the file's markers and rows come, so each function below mirrors one file's layout. The
 * member file is read twice, because its displacement block sits where the first pass skips.
 */
#include "ResultReader.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace quenoro::test {

namespace {

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("missing " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class TextReader {
public:
    explicit TextReader(std::string content) : text(std::move(content)) {}

    bool atEnd() const { return at >= text.size(); }

    double number() {
        // Any byte up to 32 (space, tab, CR, LF and other control bytes) counts as a blank.
        while (!atEnd() && static_cast<unsigned char>(text[at]) <= 32)
            ++at;
        // A file that runs out yields 0 for every further read instead of an error.
        if (atEnd())
            return 0;
        const std::size_t start = at;
        while (!atEnd() && static_cast<unsigned char>(text[at]) > 32)
            ++at;
        const std::string token = text.substr(start, at - start);
        if (!isPlainNumber(token))
            throw std::runtime_error("not a number: '" + token + "'");
        return std::strtod(token.c_str(), nullptr);
    }

    void skipLine() {
        while (!atEnd() && text[at] != '\n')
            ++at;
        if (!atEnd())
            ++at;
    }

    // Passes the next marker line.
    void scan() {
        // Only a "#" in a line's first byte makes a marker, and the marker line itself is passed
        // too; with no marker left the cursor ends at the end of the text.
        while (!atEnd()) {
            const char first = text[at];
            skipLine();
            if (first == '#')
                return;
        }
    }

private:
    std::string text;
    std::size_t at = 0;
};

int pointCount(double segments) {
    // The float step rounds a count that is only nearly whole: segments 4.9999999999 gives
    // 5.9999999999, which becomes 6.0f and then 6, where a plain cast would give 5.
    return static_cast<int>(static_cast<float>(segments + 1.0));
}

// Passes a section marker and the line after it, then keeps the fourth number of each point row;
// the member pointer lets one loop fill normal, shear or moment.
void readForces(TextReader& r, ResultSet& set, std::vector<double> BarResults::*target) {
    r.scan();
    r.skipLine();
    for (BarResults& bar : set.bars) {
        for (int p = 0; p < pointCount(bar.segments); ++p) {
            r.number();
            r.number();
            r.number();
            (bar.*target).push_back(r.number());
            r.skipLine();
        }
    }
}

void readMemberFile(const std::string& path, ResultSet& set) {
    TextReader first(fileText(path));
    first.scan();
    // The first section starts with the node count and then the bar count.
    set.nodeCount = static_cast<int>(first.number());
    set.barCount = static_cast<int>(first.number());
    first.skipLine();
    set.bars.resize(set.barCount);
    first.scan();
    first.scan();
    // The third section has one row per bar, and its second number is the bar's segment count.
    for (BarResults& bar : set.bars) {
        first.number();
        bar.segments = first.number();
        first.skipLine();
    }
    // These three calls must follow the order of the force sections in the file.
    readForces(first, set, &BarResults::normal);
    readForces(first, set, &BarResults::shear);
    readForces(first, set, &BarResults::moment);

    // A fresh reader from the start reaches the block between the second and third markers, which
    // the first pass jumped over.
    TextReader second(fileText(path));
    second.scan();
    second.scan();
    for (BarResults& bar : set.bars)
        for (int p = 0; p < pointCount(bar.segments); ++p) {
            for (int skip = 0; skip < 3; ++skip)
                second.number();
            bar.ux.push_back(second.number());
            bar.uy.push_back(second.number());
            bar.rotation.push_back(second.number());
            second.skipLine();
        }
}

} // namespace

bool isPlainNumber(const std::string& token) {
    // At least one digit must come before any point, so ".5", "inf" and "nan" fail while "1." and
    // "-2e+3" pass.
    static const std::regex form(R"([-+]?[0-9]+(\.[0-9]*)?([eE][-+]?[0-9]+)?)");
    return std::regex_match(token, form);
}

ResultSet readResultFiles(const std::string& folder) {
    ResultSet set;
    // The member file comes first because it sets nodeCount, which bounds the nodal loop.
    readMemberFile(folder + "/esforcos", set);

    TextReader nodal(fileText(folder + "/desnov"));
    nodal.scan();
    nodal.scan();
    for (int k = 0; k < set.nodeCount; ++k) {
        for (int skip = 0; skip < 3; ++skip)
            nodal.number();
        std::array<double, 3> d{};
        for (double& v : d)
            v = nodal.number();
        nodal.skipLine();
        set.nodes.push_back(d);
    }

    TextReader reactions(fileText(folder + "/fort.22"));
    // This file has no markers: every row is a node number and three values, and a repeated node
    // number keeps its last row.
    while (!reactions.atEnd()) {
        const int node = static_cast<int>(reactions.number());
        std::array<double, 3> r{};
        for (double& v : r)
            v = reactions.number();
        reactions.skipLine();
        set.reactions[node] = r;
    }
    return set;
}

} // namespace quenoro::test
