/*
 * Writes a run's three result files from the result tables: member results with displacements and
 * forces at every bar point, nodal displacements with positions, and reactions. One OrderedBlocks
 * serves all three files. Tables go through ResultWriter, whose format callbacks may run on
 * several threads, so they only read the tables and the shared point text. Each file is written
 * under a ".tmp" name and renamed at the end. Any failure removes the temporary and final names of
 * all three files, then rethrows.
 */
#include "ResultFiles.h"

#include "ResultWriter.h"
#include "SolverError.h"

#include <array>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace quenoro {

namespace {

const char* const resultNames[] = {"esforcos", "desnov", "fort.22"};

// Both ends count: a bar cut into 10 segments has 11 points, at x/L 0, 0.1, ... 1.
constexpr int pointsPerBar = segmentsPerBar + 1;

// The fields that open the record of a bar point: bar number, point number, position as a
// fraction of the bar. A point's number and position are the same on every bar, so their text
// is made once.
class PointFields {
public:
    PointFields() {
        for (int p = 0; p < pointsPerBar; ++p)
            text[p].integer(p + 1).number(static_cast<double>(p) / segmentsPerBar);
    }
    void write(TextLines& out, std::string_view bar, int point) const {
        out.fields(bar).fields(text[point].text());
    }

private:
    std::array<TextLines, pointsPerBar> text;
};

// The bar point records of a table, with their values.
void writePoints(ResultWriter& w, const ResultTables& t,
                 const std::function<void(TextLines&, const BarPoint&)>& values) {
    // Built once per table and read through a const method, so every thread formatting bars shares
    // it.
    const PointFields start;
    // Each record is one bar and gives pointsPerBar lines.
    w.table(t.elementCount, pointsPerBar, [&](TextLines& out, int e) {
        char number[integerRoom];
        // writeInteger's return value is taken as the length of the digits it put in the buffer.
        const std::string_view bar(number, writeInteger(number, e + 1));
        for (int p = 0; p < pointsPerBar; ++p) {
            start.write(out, bar, p);
            // Points are stored bar after bar, pointsPerBar to a bar.
            values(out, t.points[e * pointsPerBar + p]);
            out.endLine();
        }
    });
}

void writeForces(ResultWriter& w, const ResultTables& t, const char* marker, const char* heading,
                 double BarPoint::*value) {
    w.lines().line(marker).line(heading);
    // The member pointer picks which force of each point is written.
    writePoints(w, t, [value](TextLines& out, const BarPoint& point) { out.number(point.*value); });
}

void writeMemberResults(const std::string& path, const ResultTables& t, OrderedBlocks& blocks) {
    ResultWriter w(path, blocks);
    w.lines().line("# quenoro member results: solver nodes, bars");
    w.lines().integer(t.fileNodeCount).integer(t.elementCount).endLine();
    w.lines().line("# displacements: bar point x/L ux uy rz");
    writePoints(w, t, [](TextLines& out, const BarPoint& point) {
        out.number(point.ux).number(point.uy).number(point.rotation);
    });
    w.lines().line("# segments: bar count");
    // One line per bar, giving its number and its segment count.
    w.table(t.elementCount, 1,
            [](TextLines& out, int e) { out.integer(e + 1).integer(segmentsPerBar).endLine(); });
    writeForces(w, t, "# normal force", "bar point x/L N", &BarPoint::normal);
    writeForces(w, t, "# shear force", "bar point x/L V", &BarPoint::shear);
    writeForces(w, t, "# bending moment", "bar point x/L M", &BarPoint::moment);
    w.close();
}

void writeNodalResults(const std::string& path, const ResultTables& t, OrderedBlocks& blocks) {
    ResultWriter w(path, blocks);
    w.lines().line("# quenoro nodal displacements");
    w.lines().integer(t.fileNodeCount).line(" nodes");
    w.lines().line("# node x y dx dy rz");
    w.table(t.fileNodeCount, 1, [&t](TextLines& out, int k) {
        const auto& d = t.nodeDisplacement[k];
        out.integer(k + 1).number(t.nodePosition[k][0]).number(t.nodePosition[k][1]);
        out.number(d[0]).number(d[1]).number(d[2]).endLine();
    });
    w.close();
}

void writeReactions(const std::string& path, const ResultTables& t, OrderedBlocks& blocks) {
    ResultWriter w(path, blocks);
    // Node numbers are written from 1, as everywhere in these files.
    w.table(static_cast<int>(t.reactions.size()), 1, [&t](TextLines& out, int i) {
        const Reaction& r = t.reactions[i];
        out.integer(r.node + 1).number(r.value[0]).number(r.value[1]).number(r.value[2]);
        out.endLine();
    });
    w.close();
}

std::string inFolder(const std::string& folder, const char* name) {
    // An empty folder means the names are used as they stand, relative to the working directory.
    return folder.empty() ? name : folder + "/" + name;
}

} // namespace

void writeResultFiles(const std::string& folder, const ResultTables& t) {
    std::vector<std::string> finals, temporaries;
    for (const char* name : resultNames) {
        finals.push_back(inFolder(folder, name));
        temporaries.push_back(finals.back() + ".tmp");
    }
    try {
        OrderedBlocks blocks = resultBlocks();
        writeMemberResults(temporaries[0], t, blocks);
        writeNodalResults(temporaries[1], t, blocks);
        writeReactions(temporaries[2], t, blocks);
        // The member results last: their presence is what tells the caller the run ended.
        for (int i : {2, 1, 0})
            if (std::rename(temporaries[i].c_str(), finals[i].c_str()) != 0)
                throw SolverError("Não foi possível criar " + finals[i]);
    } catch (...) {
        // Renames already done leave final files of this run; removing all six names leaves none
        // of the three.
        for (std::size_t i = 0; i < finals.size(); ++i) {
            std::remove(temporaries[i].c_str());
            std::remove(finals[i].c_str());
        }
        throw;
    }
}

void removeResultFiles(const std::string& folder) {
    // A file that does not exist makes remove fail, and that result is ignored.
    for (const char* name : resultNames)
        std::remove(inFolder(folder, name).c_str());
}

} // namespace quenoro
