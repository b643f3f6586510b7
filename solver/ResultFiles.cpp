#include "ResultFiles.h"

#include "NumberText.h"
#include "SolverError.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace quenoro {

namespace {

const char* const resultNames[] = {"esforcos", "desnov", "fort.22"};

// Text lines of numbers parted by one blank, written through a large buffer.
class ResultWriter {
public:
    explicit ResultWriter(std::string path) : path(std::move(path)) {
        file = std::fopen(this->path.c_str(), "wb");
        if (!file)
            throw SolverError("Não foi possível criar " + this->path);
        buffer.reserve(capacity + 256);
    }
    ~ResultWriter() {
        if (file)
            std::fclose(file);
    }
    ResultWriter(const ResultWriter&) = delete;
    ResultWriter& operator=(const ResultWriter&) = delete;

    ResultWriter& line(std::string_view text) {
        buffer.append(text);
        return endLine();
    }
    ResultWriter& integer(long long value) {
        separate();
        appendInteger(buffer, value);
        return *this;
    }
    ResultWriter& number(double value) {
        separate();
        appendNumber(buffer, value);
        return *this;
    }
    ResultWriter& fields(std::string_view text) { // fields already made into text
        separate();
        buffer.append(text);
        return *this;
    }
    ResultWriter& endLine() {
        buffer.push_back('\n');
        if (buffer.size() >= capacity)
            flush();
        return *this;
    }
    void close() {
        flush();
        const bool failed = std::fclose(file) != 0;
        file = nullptr;
        if (failed)
            throw SolverError("Não foi possível gravar " + path);
    }

private:
    static constexpr std::size_t capacity = 1 << 20;

    void separate() {
        if (!buffer.empty() && buffer.back() != '\n')
            buffer.push_back(' ');
    }
    void flush() {
        if (std::fwrite(buffer.data(), 1, buffer.size(), file) != buffer.size())
            throw SolverError("Não foi possível gravar " + path);
        buffer.clear();
    }

    std::string path;
    std::FILE* file = nullptr;
    std::string buffer;
};

constexpr int pointsPerBar = segmentsPerBar + 1;

std::string integerText(long long value) {
    std::string text;
    appendInteger(text, value);
    return text;
}

// The fields that open the record of a bar point: bar number, point number, position as a
// fraction of the bar. A point's number and position are the same on every bar, so their text
// is made once.
class PointFields {
public:
    PointFields() {
        for (int p = 0; p < pointsPerBar; ++p) {
            appendInteger(text[p], p + 1);
            text[p].push_back(' ');
            appendNumber(text[p], static_cast<double>(p) / segmentsPerBar);
        }
    }
    void write(ResultWriter& w, std::string_view bar, int point) const {
        w.fields(bar).fields(text[point]);
    }

private:
    std::array<std::string, pointsPerBar> text;
};

void writeForces(ResultWriter& w, const ResultTables& t, const PointFields& start,
                 const char* marker, const char* heading, double BarPoint::*value) {
    w.line(marker).line(heading);
    for (int e = 0; e < t.elementCount; ++e) {
        const std::string bar = integerText(e + 1);
        for (int p = 0; p < pointsPerBar; ++p) {
            start.write(w, bar, p);
            w.number(t.points[e * pointsPerBar + p].*value).endLine();
        }
    }
}

void writeMemberResults(const std::string& path, const ResultTables& t) {
    const PointFields start;
    ResultWriter w(path);
    w.line("# quenoro member results: solver nodes, bars");
    w.integer(t.fileNodeCount).integer(t.elementCount).endLine();
    w.line("# displacements: bar point x/L ux uy rz");
    for (int e = 0; e < t.elementCount; ++e) {
        const std::string bar = integerText(e + 1);
        for (int p = 0; p < pointsPerBar; ++p) {
            const BarPoint& point = t.points[e * pointsPerBar + p];
            start.write(w, bar, p);
            w.number(point.ux).number(point.uy).number(point.rotation).endLine();
        }
    }
    w.line("# segments: bar count");
    for (int e = 0; e < t.elementCount; ++e)
        w.integer(e + 1).integer(segmentsPerBar).endLine();
    writeForces(w, t, start, "# normal force", "bar point x/L N", &BarPoint::normal);
    writeForces(w, t, start, "# shear force", "bar point x/L V", &BarPoint::shear);
    writeForces(w, t, start, "# bending moment", "bar point x/L M", &BarPoint::moment);
    w.close();
}

void writeNodalResults(const std::string& path, const ResultTables& t) {
    ResultWriter w(path);
    w.line("# quenoro nodal displacements");
    w.integer(t.fileNodeCount).line(" nodes");
    w.line("# node x y dx dy rz");
    for (int k = 0; k < t.fileNodeCount; ++k) {
        const auto& d = t.nodeDisplacement[k];
        w.integer(k + 1).number(t.nodePosition[k][0]).number(t.nodePosition[k][1]);
        w.number(d[0]).number(d[1]).number(d[2]).endLine();
    }
    w.close();
}

void writeReactions(const std::string& path, const ResultTables& t) {
    ResultWriter w(path);
    for (const Reaction& r : t.reactions)
        w.integer(r.node + 1).number(r.value[0]).number(r.value[1]).number(r.value[2]).endLine();
    w.close();
}

std::string inFolder(const std::string& folder, const char* name) {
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
        writeMemberResults(temporaries[0], t);
        writeNodalResults(temporaries[1], t);
        writeReactions(temporaries[2], t);
        // The member results last: their presence is what tells the caller the run ended.
        for (int i : {2, 1, 0})
            if (std::rename(temporaries[i].c_str(), finals[i].c_str()) != 0)
                throw SolverError("Não foi possível criar " + finals[i]);
    } catch (...) {
        for (std::size_t i = 0; i < finals.size(); ++i) {
            std::remove(temporaries[i].c_str());
            std::remove(finals[i].c_str());
        }
        throw;
    }
}

void removeResultFiles(const std::string& folder) {
    for (const char* name : resultNames)
        std::remove(inFolder(folder, name).c_str());
}

} // namespace quenoro
