/*
 * Builds the solver's input text from a TestModel, and scales a model's loads for the tests. Each
 * block follows one or more separator lines written through Lines, which ends every line with CR
 * LF, and each real goes through real with ten decimals. Each frame bar is cut into five pieces
 * for the file, which adds four inner nodes numbered after the model's own nodes. Two separate
 * passes number these inner nodes, and both must visit the bars in the same order.
 */
#include "ModelText.h"

#include <cstdio>

namespace quenoro::test {

namespace {

const char* const separator = "**********";
const char* const trailer = "1,0,0,0,0,0,0,0,0,0,0 !terminou a fase 1";

// Right-aligns the value in `width` characters with ten decimals: real(1.5) gives eight spaces,
// then 1.5000000000. A wider value is not cut short.
std::string real(double value, int width = 20) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%*.10f", width, value);
    return buffer;
}

class Lines {
public:
    Lines& operator<<(const std::string& line) {
        text += line;
        text += "\r\n";
        return *this;
    }
    Lines& separators(int count) {
        for (int i = 0; i < count; ++i)
            *this << separator;
        return *this;
    }
    std::string text;
};

// Writes the record number, then each value as a padded real after a comma: joinReals(2, v, 3)
// gives 2 followed by three 20-character fields.
std::string joinReals(int number, const double* values, int count) {
    std::string line = std::to_string(number);
    for (int i = 0; i < count; ++i)
        line += "," + real(values[i]);
    return line;
}

} // namespace

// Only node loads, settlements, span loads and the two temperatures are scaled. The expansion
// coefficient in temperature[2] stays, and so do coordinates, supports and section values:
// scaled(0.5) turns a temperature of 20 into 10 but keeps 1e-5.
TestModel TestModel::scaled(double factor) const {
    TestModel copy = *this;
    for (TestNode& node : copy.nodes)
        for (int d = 0; d < 3; ++d) {
            node.settlement[d] *= factor;
            node.load[d] *= factor;
        }
    for (TestBar& bar : copy.bars) {
        for (double& q : bar.global)
            q *= factor;
        for (double& q : bar.local)
            q *= factor;
        bar.temperature[0] *= factor;
        bar.temperature[1] *= factor;
    }
    return copy;
}

std::string defaultLibText(const TestModel& model) {
    const int n = static_cast<int>(model.nodes.size());
    const int m = static_cast<int>(model.bars.size());
    // Each frame bar adds four inner nodes, so a model with 3 nodes and 2 frame bars declares 3 +
    // 8 = 11 nodes.
    int frames = 0;
    for (const TestBar& bar : model.bars)
        frames += bar.frame ? 1 : 0;
    const std::string total = std::to_string(n + 4 * frames);
    const std::string ms = std::to_string(m);
    const std::string ns = std::to_string(n);

    Lines out;
    out.separators(1) << (model.nonlinear ? "0" : "1");
    out.separators(1) << "0";
    out.separators(1) << total + "," + ms +
                             (model.nonlinear ? ",1,0.0000000001,1,1" : ",1,1000000000,1,1");
    out.separators(1) << "2,1,1.25";
    out.separators(1);
    for (int e = 0; e < m; ++e)
        out << std::to_string(e + 1) + (model.bars[e].frame ? ",6" : ",2");
    out.separators(2);
    // Inner nodes are numbered after the model's n nodes, in bar order. With n = 4, the first
    // frame bar lists 5, 6, 7, 8 between its start and end. The coordinate block below resets this
    // counter and must produce the same numbers.
    int inner = n;
    for (int e = 0; e < m; ++e) {
        const TestBar& bar = model.bars[e];
        std::string line = std::to_string(e + 1) + "," + std::to_string(bar.start);
        if (bar.frame)
            for (int q = 1; q <= 4; ++q)
                line += "," + std::to_string(++inner);
        out << line + "," + std::to_string(bar.end);
    }
    out.separators(2);
    for (int e = 0; e < m; ++e) {
        const TestBar& bar = model.bars[e];
        // Bar elements are written hinged at both ends, whatever their hinge flags say; a bool
        // goes through to_string as 0 or 1.
        const bool bothHinged = !bar.frame;
        out << std::to_string(e + 1) + "," + std::to_string(bothHinged || bar.hingeStart) + "," +
                   std::to_string(bothHinged || bar.hingeEnd);
    }
    out.separators(2);
    for (int k = 0; k < n; ++k)
        out << std::to_string(k + 1) + "," + real(model.nodes[k].x) + "," + real(model.nodes[k].y) +
                   ", 0";
    inner = n;
    for (const TestBar& bar : model.bars) {
        if (!bar.frame)
            continue;
        // Node numbers count from 1, so start and end must lie in 1..n. Inner node q sits q/5 of
        // the way along the bar: for a bar from (0,0) to (5,0), the four lie at x = 1, 2, 3, 4.
        const TestNode& a = model.nodes[bar.start - 1];
        const TestNode& b = model.nodes[bar.end - 1];
        for (int q = 1; q <= 4; ++q)
            out << std::to_string(++inner) + "," + real(a.x + q * (b.x - a.x) / 5) + "," +
                       real(a.y + q * (b.y - a.y) / 5) + ", 0";
    }
    out.separators(2);
    for (int e = 0; e < m; ++e) {
        const TestBar& bar = model.bars[e];
        // A bar without properties gets no line, so this block can hold fewer than m lines.
        if (bar.properties)
            out << std::to_string(e + 1) + real(bar.modulus, 50) + ",0," + real(bar.height) + "," +
                       real(bar.area) + "," + real(bar.centroid) + "," + real(bar.inertia) + ",0,0";
    }
    out.separators(1) << "1";
    out.separators(1) << "1 0 0";
    out.separators(3) << "-1000000,-1000000,1000000,1000000,0";
    out.separators(2) << ns + "," + ns + ",1";
    out.separators(1) << ms + "," + ms + "," + ms;
    out.separators(2) << "1.,1.,1.";
    out.separators(2);
    for (int k = 0; k < n; ++k) {
        const auto& f = model.nodes[k].fixed;
        out << std::to_string(k + 1) + "," + std::to_string(f[0]) + "," + std::to_string(f[1]) +
                   "," + std::to_string(f[2]);
    }
    out.separators(2);
    for (int k = 0; k < n; ++k)
        out << joinReals(k + 1, model.nodes[k].settlement.data(), 3);
    out.separators(1) << "1,0,0,0,0,0,0,0,0,0,0";
    out.separators(2);
    for (int k = 0; k < n; ++k)
        out << joinReals(k + 1, model.nodes[k].load.data(), 3);
    out.separators(2);
    for (int e = 0; e < m; ++e)
        out << joinReals(e + 1, model.bars[e].global.data(), 4);
    out.separators(2);
    for (int e = 0; e < m; ++e)
        out << joinReals(e + 1, model.bars[e].local.data(), 4);
    out.separators(2);
    for (int e = 0; e < m; ++e)
        out << joinReals(e + 1, model.bars[e].temperature.data(), 3);
    // The file ends with four pairs of a separator and the trailer line.
    for (int i = 0; i < 4; ++i)
        out.separators(1) << trailer;
    return out.text;
}

} // namespace quenoro::test
