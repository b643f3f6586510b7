/*
 * Builds the solver's input text for one run from the analysis model. SolverInputWriter appends
 * CRLF-terminated lines to one string, block by block in a fixed order. Nodes are numbered by list
 * position, and each frame element adds four internal nodes numbered after the model's nodes. Load
 * values are sums over the named loads, each scaled by the run's factor for the load's group.
 * PreparedSolverInput builds the text once and holds any exception until text() is asked for, and
 * WriteSolverInput puts that text in a file, throwing errors that name the file.
 */
#include "analysis/SolverInput.h"

#include "model/Element.h"
#include "model/Node.h"
#include "platform/Error.h"
#include "platform/FileNamedErrors.h"
#include "platform/SolverReal.h"

#include <QFile>
#include <QHash>

#include <array>
#include <initializer_list>
#include <string_view>

namespace {

// Each block ends with one or more of these lines; separators() emits them by count.
constexpr std::string_view Separator = "**********";
constexpr std::string_view TrailerLine = "1,0,0,0,0,0,0,0,0,0,0 !terminou a fase 1";
// Each frame element adds this many nodes, numbered in element order after the model's nodes, so
// writeHeader, writeConnectivity and writeCoordinates must agree on the same element order.
constexpr int InternalNodes = 4;

// A bar element carries axial force only: hinged at both ends and loaded at neither. The load
// lists decide, not this run's factors, so an element keeps its kind in every run.
bool isBarElement(const TElement& element) {
    return element.RWRotI != 0 && element.RWRotF != 0 && element.RWLLocal.isEmpty() &&
           element.RWLGlobal.isEmpty() && element.RWLTemp.isEmpty();
}

// Position of the first item under each key, built once because one file looks up every node
// and every load name.
template <class T, class Key> class PositionIndex {
public:
    // Only the first item with a given key is recorded, so a duplicate name or index always
    // resolves to the earliest item.
    template <class KeyOf> PositionIndex(const TSObjectList<T>& list, KeyOf keyOf) : list(list) {
        for (int i = 0; i < list.Count(); ++i)
            if (!positions.contains(keyOf(*list[i])))
                positions.insert(keyOf(*list[i]), i);
    }
    // Yields -1 for an unknown key, which find() turns into nullptr.
    int position(const Key& key) const { return positions.value(key, -1); }
    const T* find(const Key& key) const {
        const int at = position(key);
        return at < 0 ? nullptr : list[at];
    }
    // A key that names no item ends the writing with the list's own index error.
    const T& at(const Key& key) const { return *list.Items(position(key)); }

private:
    // Held by reference, so the indexed list must outlive the index; here the model outlives the
    // writer.
    const TSObjectList<T>& list;
    QHash<Key, int> positions;
};

template <class T> PositionIndex<T, QString> byName(const TSObjectList<T>& list) {
    return {list, [](const T& item) { return item.RWName; }};
}

class SolverInputWriter {
public:
    // Members are built in declaration order, and model is declared after input, so model can be
    // initialized from input.Model.
    explicit SolverInputWriter(const SolverInput& input)
        : input(input), model(input.Model), factors(input.Run, input.Combinations),
          nodes(model.Nodes, [](const TNode& node) { return node.RWIndex; }),
          materials(byName(model.Materials)), sections(byName(model.Sections)),
          nodalLoads(byName(model.CLoads)), distributedLoads(byName(model.DLoads)),
          temperatures(byName(model.Temps)) {}

    // Builds the text into out and moves it away, so each writer produces its text once.
    std::string text() {
        // Some 800 bytes a bar: the text grows in place instead of being copied as it grows.
        out.reserve(std::size_t(800) * std::size_t(model.Elements.Count() + 1));
        writeHeader();
        writeElementKinds();
        writeConnectivity();
        writeHinges();
        writeCoordinates();
        writeProperties();
        writeSupportConstants();
        writeRestraints();
        writeSettlements();
        writeNodalLoads();
        writeGlobalLoads();
        writeLocalLoads();
        writeTemperatures();
        writeTrailer();
        return std::move(out);
    }

private:
    // ---- Lines and fields ----
    void separators(int count) {
        for (int i = 0; i < count; ++i)
            line(Separator);
    }
    void line(std::string_view text) {
        out += text;
        out += "\r\n";
    }
    void integer(long long value) { out += std::to_string(value); }
    void real(double value, int width = 20) { korv::appendSolverReal(out, value, width); }
    // Comma-separated integers making up a whole line.
    void integerLine(std::initializer_list<long long> values) {
        const char* separator = "";
        for (const long long value : values) {
            out += separator;
            integer(value);
            separator = ",";
        }
        line("");
    }
    // A number, then comma-separated reals, making up a whole line.
    void realLine(int number, std::initializer_list<double> values) {
        integer(number);
        for (const double value : values) {
            out += ',';
            real(value);
        }
        line("");
    }

    // ---- Numbering ----
    int nodeNumber(qint32 stored) const { return nodes.position(stored) + 1; }
    int frameElementCount() const {
        int count = 0;
        for (const TElement* element : model.Elements)
            count += isBarElement(*element) ? 0 : 1;
        return count;
    }

    // ---- Blocks, in file order ----
    void writeHeader() {
        // A nonzero flag changes the first line from "1" to "0" and the tolerance value written on
        // the counts line.
        const bool nonlinear = input.AnalysisFlag != 0;
        separators(1);
        line(nonlinear ? "0" : "1");
        separators(1);
        line("0");
        separators(1);
        // The node count includes internal nodes: 5 nodes and 3 elements, 2 of them frames, give 5
        // + 4·2 = 13.
        integer(model.Nodes.Count() + InternalNodes * frameElementCount());
        out += ',';
        integer(model.Elements.Count());
        line(nonlinear ? ",1,0.0000000001,1,1" : ",1,1000000000,1,1");
        separators(1);
        line("2,1,1.25");
        separators(1);
    }

    void writeElementKinds() {
        int e = 0;
        for (const TElement* element : model.Elements)
            integerLine({++e, isBarElement(*element) ? 2 : 6});
        separators(2);
    }

    void writeConnectivity() {
        // Internal nodes are numbered from here: with 5 model nodes, the first frame element gets
        // nodes 6 to 9 between its end nodes.
        int internal = model.Nodes.Count();
        int e = 0;
        for (const TElement* element : model.Elements) {
            const int start = nodeNumber(element->RWNodeI);
            const int end = nodeNumber(element->RWNodeF);
            if (isBarElement(*element)) {
                integerLine({++e, start, end});
            } else {
                internal += InternalNodes;
                integerLine({++e, start, internal - 3, internal - 2, internal - 1, internal, end});
            }
        }
        separators(2);
    }

    void writeHinges() {
        int e = 0;
        for (const TElement* element : model.Elements)
            integerLine({++e, element->RWRotI, element->RWRotF});
        separators(2);
    }

    void coordinateLine(int number, double x, double y) {
        integer(number);
        out += ',';
        real(x);
        out += ',';
        real(y);
        line(", 0");
    }

    // The internal nodes of a frame element lie at the fifths of its chord.
    void writeCoordinates() {
        int number = 0;
        for (const TNode* node : model.Nodes)
            coordinateLine(++number, node->x(), node->y());
        for (const TElement* element : model.Elements) {
            if (isBarElement(*element))
                continue;
            // A node index naming no node stops the writing with the list's index error.
            const TNode& start = nodes.at(element->RWNodeI);
            const TNode& end = nodes.at(element->RWNodeF);
            // Both coordinates are converted to double before subtracting; from x = 0 to x = 10
            // the step is 2, placing internal nodes at 2, 4, 6 and 8.
            const double stepX = (double(end.x()) - double(start.x())) / 5;
            const double stepY = (double(end.y()) - double(start.y())) / 5;
            for (int q = 1; q <= InternalNodes; ++q)
                coordinateLine(++number, start.x() + q * stepX, start.y() + q * stepY);
        }
        separators(2);
    }

    // Only elements whose material and section both exist; the model check lets a name through
    // that names no record.
    void writeProperties() {
        // e advances for skipped elements too, so each line keeps its element's position as its
        // number.
        int e = 0;
        for (const TElement* element : model.Elements) {
            ++e;
            const TMaterial* material = materials.find(element->RWMat);
            const TSection* section = sections.find(element->RWSec);
            if (!material || !section)
                continue;
            integer(e);
            // The modulus is written at width 50, the other reals at the default 20.
            real(material->RWYoung, 50);
            out += ",0,";
            real(section->RWHeight);
            for (const double value : {section->RWArea, section->RWCG, section->RWInercia}) {
                out += ',';
                real(value);
            }
            line(",0,0");
        }
        separators(1);
    }

    void writeSupportConstants() {
        const int n = model.Nodes.Count();
        const int m = model.Elements.Count();
        line("1");
        separators(1);
        line("1 0 0");
        separators(3);
        line("-1000000,-1000000,1000000,1000000,0");
        separators(2);
        // Only the node and element counts vary here; all other lines of this block are fixed.
        integerLine({n, n, 1});
        separators(1);
        integerLine({m, m, m});
        separators(2);
        line("1.,1.,1.");
        separators(2);
    }

    void writeRestraints() {
        int number = 0;
        for (const TNode* node : model.Nodes)
            integerLine({++number, node->RWUX, node->RWUY, node->RWRotZ});
        separators(2);
    }

    void writeSettlements() {
        int number = 0;
        for (const TNode* node : model.Nodes)
            realLine(++number, {node->RWRecUX, node->RWRecUY, node->RWRecRotZ});
        separators(1);
        line("1,0,0,0,0,0,0,0,0,0,0");
        separators(2);
    }

    void writeNodalLoads() {
        int number = 0;
        for (const TNode* node : model.Nodes) {
            std::array<double, 3> sum{};
            for (const QString& name : node->RWFList) {
                // A load name that names no nodal load stops the writing with the list's index
                // error.
                const TCLoad& load = nodalLoads.at(name);
                const double factor = factors.ofCase(load.RWGroup);
                sum[0] += load.RWFx * factor;
                sum[1] += load.RWFy * factor;
                sum[2] += load.RWMz * factor;
            }
            realLine(++number, {sum[0], sum[1], sum[2]});
        }
        separators(2);
    }

    // Sums of RWQ11, RWQ21, RWQ12, RWQ22 over the named distributed loads.
    std::array<double, 4> distributedSums(const QStringList& names) const {
        std::array<double, 4> sum{};
        for (const QString& name : names) {
            const TLLoad& load = distributedLoads.at(name);
            const double factor = factors.ofCase(load.RWGroup);
            sum[0] += load.RWQ11 * factor;
            sum[1] += load.RWQ21 * factor;
            sum[2] += load.RWQ12 * factor;
            sum[3] += load.RWQ22 * factor;
        }
        return sum;
    }

    // Every element with both its records takes its own weight once, whatever it carries.
    double selfWeight(const TElement& element) const {
        const TMaterial* material = materials.find(element.RWMat);
        const TSection* section = sections.find(element.RWSec);
        if (!material || !section)
            return 0.0;
        // For example, weight 25, area 0.2 and a factor of 1 give 5, which is subtracted from both
        // y ends of the global line.
        return material->RWWeight * section->RWArea * factors.selfWeight();
    }

    void writeGlobalLoads() {
        int e = 0;
        for (const TElement* element : model.Elements) {
            const auto [xStart, xEnd, yStart, yEnd] = distributedSums(element->RWLGlobal);
            const double weight = selfWeight(*element);
            realLine(++e, {xStart, xEnd, yStart - weight, yEnd - weight});
        }
        separators(2);
    }

    void writeLocalLoads() {
        int e = 0;
        for (const TElement* element : model.Elements) {
            const auto [xStart, xEnd, yStart, yEnd] = distributedSums(element->RWLLocal);
            // Local lines write the last two sums before the first two, the reverse of the global
            // lines' order.
            realLine(++e, {yStart, yEnd, xStart, xEnd});
        }
        separators(2);
    }

    void writeTemperatures() {
        int e = 0;
        for (const TElement* element : model.Elements) {
            ++e;
            double top = 0;
            double bottom = 0;
            for (const QString& name : element->RWLTemp) {
                const TTemp& effect = temperatures.at(name);
                const double factor = factors.ofCase(effect.RWGroup);
                top += effect.RWTf * factor;
                bottom += effect.RWTi * factor;
            }
            // An element without a known material gets no line, but its number is still counted.
            // No separator follows because the trailer opens with one.
            if (const TMaterial* material = materials.find(element->RWMat))
                realLine(e, {top, bottom, material->RWCDT});
        }
    }

    void writeTrailer() {
        // The trailer is four pairs of a separator and the fixed trailer line.
        for (int i = 0; i < 4; ++i) {
            separators(1);
            line(TrailerLine);
        }
    }

    // These members must stay in this order, since the constructor initializes each one from those
    // declared before it.
    const SolverInput& input;
    const AnalysisModel& model;
    LoadFactors factors;
    PositionIndex<TNode, qint32> nodes;
    PositionIndex<TMaterial, QString> materials;
    PositionIndex<TSection, QString> sections;
    PositionIndex<TCLoad, QString> nodalLoads;
    PositionIndex<TLLoad, QString> distributedLoads;
    PositionIndex<TTemp, QString> temperatures;
    std::string out;
};

} // namespace

std::string SolverInputText(const SolverInput& input) {
    return SolverInputWriter(input).text();
}

// Any exception raised while building the text is stored instead of thrown, so constructing never
// fails.
PreparedSolverInput::PreparedSolverInput(const SolverInput& input) : forRun(input.Run) {
    try {
        bytes = SolverInputText(input);
    } catch (...) {
        error = std::current_exception();
    }
}

const std::string& PreparedSolverInput::text() const {
    // The stored error is rethrown on every call, so a failed build never yields an empty text.
    if (error)
        std::rethrow_exception(error);
    return bytes;
}

void WriteSolverInput(const PreparedSolverInput& input, const QString& fileName) {
    QFile file(fileName);
    // Opening with Truncate empties an existing file before the text is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw korv::Error(korv::NamingFile(QStringLiteral("File access denied"), fileName));
    // The text is fetched only after opening, so a stored build error leaves the file created and
    // empty.
    const std::string& text = input.text();
    // A short write or a failed flush is reported as a full disk.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush())
        throw korv::Error(korv::NamingFile(QStringLiteral("Disk full"), fileName));
}

void WriteSolverInput(const SolverInput& input, const QString& fileName) {
    // Builds the text and writes it in one step, without keeping the prepared input.
    WriteSolverInput(PreparedSolverInput(input), fileName);
}
