/*
 * Reads the model file: maps it into memory, splits it at separator lines into segments, checks
 * that the segments follow a fixed pattern of empty, one-line and block segments, then reads the
 * blocks into an InputModel. The reading order matters. The header's counts set how many lines
 * each block must hold, and the element kinds set how many fields a connectivity line takes. The
 * internal-node check needs every chain and the model-node count. Every fault throws through
 * failAt or fields.fail with a file line number, and lines stay views into the mapped text while
 * they are parsed.
 */
#include "InputFile.h"

#include "LineFields.h"
#include "SolverError.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <span>
#include <utility>

namespace quenoro {

namespace {

// A separator must match exactly once a trailing carriage return is dropped; a line with extra
// blanks counts as ordinary text.
constexpr std::string_view separator = "**********";

struct Line {
    std::string_view text;
    // 1-based line in the file, kept for error messages.
    int number;
};

// The text between two separator lines.
struct Segment {
    int separatorLine = 0; // the separator that opens it (0 for the text before the first one)
    // A view into FileLines::lines, valid only while that vector's buffer is not reallocated.
    std::span<const Line> lines;
};

// The lines of a file, the separators aside, and the segments they make. The lines are counted
// before they are kept, so that the millions of a large model's file are stored once.
struct FileLines {
    std::vector<Line> lines;
    std::vector<Segment> segments;
};

// Empty segments may hold no lines at all, not even blank ones; OneLine segments hold exactly one;
// Block sizes are checked later against the header's counts.
enum class Shape { Empty, OneLine, Block };

// The file's sequence of segments; the blocks are where the model lives.
constexpr std::array<Shape, 41> fileShape = {
    Shape::Empty,   Shape::OneLine, Shape::OneLine, Shape::OneLine, Shape::OneLine, Shape::Block,
    Shape::Empty,   Shape::Block,   Shape::Empty,   Shape::Block,   Shape::Empty,   Shape::Block,
    Shape::Empty,   Shape::Block,   Shape::OneLine, Shape::OneLine, Shape::Empty,   Shape::Empty,
    Shape::OneLine, Shape::Empty,   Shape::OneLine, Shape::OneLine, Shape::Empty,   Shape::OneLine,
    Shape::Empty,   Shape::Block,   Shape::Empty,   Shape::Block,   Shape::OneLine, Shape::Empty,
    Shape::Block,   Shape::Empty,   Shape::Block,   Shape::Empty,   Shape::Block,   Shape::Empty,
    Shape::Block,   Shape::OneLine, Shape::OneLine, Shape::OneLine, Shape::OneLine};

// Indices into fileShape and FileLines::segments; each names a segment whose shape there is
// OneLine or Block.
enum SegmentIndex {
    AnalysisFlag = 1,
    Header = 3,
    Kinds = 5,
    Connectivity = 7,
    Hinges = 9,
    Coordinates = 11,
    PropertyLines = 13,
    ModelNodeCount = 20,
    ElementCount = 21,
    Restraints = 25,
    Settlements = 27,
    NodalLoads = 30,
    GlobalLoads = 32,
    LocalLoads = 34,
    Temperatures = 36,
};

std::size_t lineCount(std::string_view text) {
    // The newlines plus one bound the kept lines from above, so lines is reserved once and
    // push_back never reallocates; "a\nb\n" counts 3 for two lines.
    std::size_t count = 1;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1))
        ++count;
    return count;
}

FileLines splitSegments(std::string_view text) {
    FileLines file;
    file.lines.reserve(lineCount(text));
    // Each entry pairs a separator's line number with the index of the first kept line after it;
    // the leading {0, 0} opens the text before any separator.
    std::vector<std::pair<int, std::size_t>> starts{{0, 0}}; // separator line, first line
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        auto line = text.substr(start, end - start);
        // Lines ending in CR LF also compare equal to the separator.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++number;
        if (line == separator)
            starts.emplace_back(number, file.lines.size());
        else
            file.lines.push_back(Line{line, number});
        // A final newline ends the loop with no empty last line, because start then equals the
        // text's size.
        start = end + 1;
    }
    starts.emplace_back(0, file.lines.size());
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        file.segments.push_back(
            Segment{starts[i].first,
                    std::span<const Line>(file.lines)
                        .subspan(starts[i].second, starts[i + 1].second - starts[i].second)});
    return file;
}

void checkShape(const std::vector<Segment>& segments) {
    // There is one segment more than there are separators; an empty text gives a single empty
    // segment.
    if (segments.size() != fileShape.size())
        throw SolverError("default.lib: esperadas " + std::to_string(fileShape.size() - 1) +
                          " linhas separadoras, encontradas " +
                          std::to_string(segments.size() - 1));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& segment = segments[i];
        // A blank line is still a kept line, so it fails here.
        if (fileShape[i] == Shape::Empty && !segment.lines.empty())
            failAt(segment.lines.front().number, "linha inesperada");
        if (fileShape[i] == Shape::OneLine && segment.lines.size() != 1)
            failAt(segment.separatorLine, "esperada uma linha após este separador, encontradas " +
                                              std::to_string(segment.lines.size()));
    }
}

// Block size errors point at the block's opening separator, not at any line in it.
void checkLineCount(const Segment& segment, std::size_t expected, const char* block) {
    if (segment.lines.size() != expected)
        failAt(segment.separatorLine, "esperadas " + std::to_string(expected) + " linhas de " +
                                          block + ", encontradas " +
                                          std::to_string(segment.lines.size()));
}

void checkAtMost(const Segment& segment, std::size_t limit, const char* block) {
    if (segment.lines.size() > limit)
        failAt(segment.separatorLine, "esperadas no máximo " + std::to_string(limit) +
                                          " linhas de " + block + ", encontradas " +
                                          std::to_string(segment.lines.size()));
}

LineFields fieldsOf(const Line& line) {
    return LineFields(line.text, line.number);
}

// The leading number of a line that must be the next one of a consecutive numbering.
void expectNumber(const LineFields& fields, int expected) {
    // Numbering is 1-based and consecutive: line e of a block must start with e + 1.
    const int found = fields.integer(0);
    if (found != expected)
        fields.fail("esperado o número " + std::to_string(expected) + ", encontrado " +
                    std::to_string(found));
}

// The number of a line of a block that lists only some items, in rising order.
int itemNumber(const LineFields& fields, int previous, int count) {
    const int found = fields.integer(0);
    // Strictly rising, so a repeated number fails just as an out-of-range one does; the caller
    // keeps the returned number as previous.
    if (found <= previous || found > count)
        fields.fail("número " + std::to_string(found) + " fora de ordem ou fora do intervalo");
    return found;
}

class Reader {
public:
    explicit Reader(FileLines lines) : file(std::move(lines)) {}

    // Each step relies on counts, kinds or chains that an earlier step has set.
    InputModel read() {
        readHeader();
        readKinds();
        readConnectivity();
        readHinges();
        readCoordinates();
        readProperties();
        readCounts();
        readNodeBlocks();
        readElementLoads();
        readTemperatures();
        checkInternalNodes();
        return std::move(model);
    }

private:
    // Valid only for OneLine segments, whose single line checkShape guarantees.
    const Line& only(int index) const { return file.segments[index].lines.front(); }
    std::span<const Line> block(int index) const { return file.segments[index].lines; }

    void readHeader() {
        const LineFields flag = fieldsOf(only(AnalysisFlag));
        flag.expectCount(1);
        const int value = flag.integer(0);
        // Values above 1 fail; only 0 selects the non-linear analysis.
        if (value > 1)
            flag.fail("o tipo de análise deve ser 1 (linear) ou 0 (não linear)");
        model.nonlinear = value == 0;

        const LineFields header = fieldsOf(only(Header));
        header.expectCount(6);
        nodeCount = header.integer(0);
        elementCount = header.integer(1);
        // The remaining header fields are parsed only so that malformed numbers are rejected;
        // field 3 is the tolerance.
        for (std::size_t i = 2; i < header.size(); ++i)
            header.real(i);
        model.tolerance = header.real(3);
        if (model.tolerance <= 0)
            header.fail("a tolerância de convergência deve ser positiva");
        if (elementCount == 0)
            header.fail("a estrutura não tem elementos");
    }

    // The counts of the header size nothing before the blocks have shown that many lines.
    void readKinds() {
        // Checked before anything is sized, so elements is resized only once the file has shown
        // that many lines.
        checkLineCount(file.segments[Kinds], elementCount, "tipo de elemento");
        model.elements.resize(elementCount);
        for (int e = 0; e < elementCount; ++e) {
            const LineFields fields = fieldsOf(block(Kinds)[e]);
            fields.expectCount(2);
            expectNumber(fields, e + 1);
            const int kind = fields.integer(1);
            // Kind 6 is read as a frame and kind 2 as a bar.
            if (kind != 6 && kind != 2)
                fields.fail("tipo de elemento desconhecido " + std::to_string(kind));
            model.elements[e].kind = kind == 6 ? ElementKind::Frame : ElementKind::Bar;
        }
    }

    void readConnectivity() {
        checkLineCount(file.segments[Connectivity], elementCount, "conectividade");
        for (int e = 0; e < elementCount; ++e) {
            const LineFields fields = fieldsOf(block(Connectivity)[e]);
            InputElement& element = model.elements[e];
            // A frame line holds its number and six nodes; a bar line holds its number and two.
            fields.expectCount(element.kind == ElementKind::Frame ? 7 : 3);
            expectNumber(fields, e + 1);
            for (std::size_t i = 1; i < fields.size(); ++i) {
                const int node = fields.integer(i);
                if (node < 1 || node > nodeCount)
                    fields.fail("não há ponto com o número " + std::to_string(node));
                // A node may appear only once in an element's chain; chains hold at most six
                // nodes, so the scan stays short.
                for (int earlier : element.chain)
                    if (earlier == node - 1)
                        fields.fail("o número " + std::to_string(node) + " aparece duas vezes");
                // Chain nodes are stored 0-based, in their order along the element.
                element.chain.push_back(node - 1);
            }
        }
    }

    void readHinges() {
        checkLineCount(file.segments[Hinges], elementCount, "rótulas");
        for (int e = 0; e < elementCount; ++e) {
            const LineFields fields = fieldsOf(block(Hinges)[e]);
            fields.expectCount(3);
            expectNumber(fields, e + 1);
            model.elements[e].hingeStart = fields.flag(1);
            model.elements[e].hingeEnd = fields.flag(2);
        }
    }

    void readCoordinates() {
        checkLineCount(file.segments[Coordinates], nodeCount, "coordenadas");
        model.nodes.resize(nodeCount);
        for (int k = 0; k < nodeCount; ++k) {
            const LineFields fields = fieldsOf(block(Coordinates)[k]);
            fields.expectCount(4);
            expectNumber(fields, k + 1);
            model.nodes[k] = {fields.real(1), fields.real(2)};
            // The fourth field is parsed only to validate it.
            fields.real(3);
        }
    }

    // "<element><blanks><modulus>,0,<height>,<area>,<centroid>,<inertia>,0,0": the element
    // number and the modulus share the first field, parted by the modulus' leading blanks.
    void readProperties() {
        // Properties are sparse: an element with no line keeps a default Properties.
        checkAtMost(file.segments[PropertyLines], elementCount, "propriedades");
        int previous = 0;
        for (const Line& line : block(PropertyLines)) {
            const LineFields fields = fieldsOf(line);
            fields.expectCount(8);
            const std::string_view first = fields.text(0);
            const auto blank = first.find(' ');
            if (blank == std::string_view::npos)
                fields.fail("o número do elemento e o módulo devem ser separados por brancos");
            // The element number gets a field set of its own so that itemNumber reports errors
            // with the same line.
            const LineFields number(first.substr(0, blank), line.number);
            previous = itemNumber(number, previous, elementCount);
            Properties properties;
            // The modulus is whatever follows the first blank, with its blanks trimmed.
            properties.modulus = parseReal(trimBlanks(first.substr(blank)), line.number);
            // Fields 1, 6 and 7 are parsed only to validate them.
            fields.real(1);
            properties.height = fields.real(2);
            properties.area = fields.real(3);
            properties.centroid = fields.real(4);
            properties.inertia = fields.real(5);
            fields.real(6);
            fields.real(7);
            model.elements[previous - 1].properties = properties;
        }
    }

    void readCounts() {
        const LineFields nodes = fieldsOf(only(ModelNodeCount));
        nodes.expectCount(3);
        modelNodeCount = nodes.integer(0);
        // The first two fields must agree, and the model nodes, which take the lowest indices,
        // cannot outnumber all the nodes.
        if (nodes.integer(1) != modelNodeCount || modelNodeCount > nodeCount)
            nodes.fail("contagem inconsistente de pontos do modelo");
        nodes.real(2);
        model.modelNodes.resize(modelNodeCount);

        const LineFields elements = fieldsOf(only(ElementCount));
        elements.expectCount(3);
        // All three fields must equal the header's element count.
        for (std::size_t i = 0; i < 3; ++i)
            if (elements.integer(i) != elementCount)
                elements.fail("a contagem de elementos difere do cabeçalho");
    }

    void readNodeBlocks() {
        checkLineCount(file.segments[Restraints], modelNodeCount, "restrições");
        checkLineCount(file.segments[Settlements], modelNodeCount, "recalques");
        checkLineCount(file.segments[NodalLoads], modelNodeCount, "cargas nodais");
        // The three blocks are read in lockstep: line k of each belongs to model node k + 1 and
        // gives X, Y and rotation values after its number.
        for (int k = 0; k < modelNodeCount; ++k) {
            InputSupport& support = model.modelNodes[k];
            const LineFields restraints = fieldsOf(block(Restraints)[k]);
            const LineFields settlements = fieldsOf(block(Settlements)[k]);
            const LineFields loads = fieldsOf(block(NodalLoads)[k]);
            for (const LineFields* fields : {&restraints, &settlements, &loads}) {
                fields->expectCount(4);
                expectNumber(*fields, k + 1);
            }
            for (std::size_t d = 0; d < 3; ++d) {
                support.restrained[d] = restraints.flag(d + 1);
                support.settlement[d] = settlements.real(d + 1);
                support.load[d] = loads.real(d + 1);
            }
        }
    }

    void readElementLoads() {
        checkLineCount(file.segments[GlobalLoads], elementCount, "cargas globais");
        checkLineCount(file.segments[LocalLoads], elementCount, "cargas locais");
        for (int e = 0; e < elementCount; ++e) {
            const LineFields global = fieldsOf(block(GlobalLoads)[e]);
            const LineFields local = fieldsOf(block(LocalLoads)[e]);
            // Both load lines hold the element number followed by four reals.
            for (const LineFields* fields : {&global, &local}) {
                fields->expectCount(5);
                expectNumber(*fields, e + 1);
            }
            InputElement& element = model.elements[e];
            element.globalLoad = {global.real(1), global.real(2), global.real(3), global.real(4)};
            element.localLoad = {local.real(1), local.real(2), local.real(3), local.real(4)};
        }
    }

    void readTemperatures() {
        // Temperatures, like properties, are listed for only some elements, in rising order.
        checkAtMost(file.segments[Temperatures], elementCount, "temperatura");
        int previous = 0;
        for (const Line& line : block(Temperatures)) {
            const LineFields fields = fieldsOf(line);
            fields.expectCount(4);
            previous = itemNumber(fields, previous, elementCount);
            model.elements[previous - 1].temperature =
                Temperature{fields.real(1), fields.real(2), fields.real(3)};
        }
    }

    // Elements end on model nodes; the nodes after them are the internal nodes of frame
    // elements, each owned by exactly one.
    void checkInternalNodes() const {
        // -1 marks a node that no element has yet claimed as an inner node.
        std::vector<int> owner(nodeCount, -1);
        for (int e = 0; e < elementCount; ++e) {
            const std::vector<int>& chain = model.elements[e].chain;
            const int line = block(Connectivity)[e].number;
            for (std::size_t i = 0; i < chain.size(); ++i) {
                // A bar's chain holds two nodes, both of them ends, so only frames have inner
                // nodes.
                const bool end = i == 0 || i + 1 == chain.size();
                const int node = chain[i];
                // Ends must be model nodes, which take the indices below modelNodeCount.
                if (end && node >= modelNodeCount)
                    failAt(line, "a extremidade " + std::to_string(node + 1) +
                                     " não é um ponto do modelo");
                // An inner node must lie past the model nodes and belong to no earlier element.
                if (!end && (node < modelNodeCount || owner[node] >= 0))
                    failAt(line, "o ponto " + std::to_string(node + 1) +
                                     " não pode ser um ponto interno deste elemento");
                if (!end)
                    owner[node] = e;
            }
        }
        // Every node past the model nodes must have been claimed as an inner node.
        for (int k = modelNodeCount; k < nodeCount; ++k)
            if (owner[k] < 0)
                failAt(block(Coordinates)[k].number,
                       "o ponto " + std::to_string(k + 1) + " não pertence a nenhum elemento");
    }

    const FileLines file; // the spans of its segments stay where they are when it moves
    InputModel model;
    int nodeCount = 0;
    int elementCount = 0;
    int modelNodeCount = 0;
};

} // namespace

InputModel parseInputFile(std::string_view text) {
    FileLines file = splitSegments(text);
    // The shape is checked before reading, so every segment index the Reader uses exists and every
    // OneLine segment has its line.
    checkShape(file.segments);
    return Reader(std::move(file)).read();
}

namespace {

// A file mapped rather than read: a large model's file is tens of megabytes, which the page
// cache holds already, and fresh memory to copy them into is slow to come by.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            throw SolverError("Não foi possível abrir " + path);
        struct stat status {};
        const bool measured = fstat(file, &status) == 0;
        // If fstat fails, size stays zero and the constructor throws below.
        size = measured ? static_cast<std::size_t>(status.st_size) : 0;
        // An empty file is not mapped: address stays null and text() is empty, which then fails
        // the shape check. MAP_POPULATE faults the pages in at once.
        if (size > 0)
            address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
        ::close(file);
        // The mapping outlives the descriptor, which is therefore closed at once, before any
        // failure throws.
        if (!measured || address == MAP_FAILED)
            throw SolverError("Não foi possível ler " + path);
    }
    ~MappedFile() {
        // Only a file that was mapped is unmapped.
        if (size > 0)
            munmap(address, size);
    }
    // Copies are deleted so that a mapping is never unmapped twice.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view text() const { return {static_cast<const char*>(address), size}; }

private:
    void* address = nullptr;
    std::size_t size = 0;
};

} // namespace

InputModel readInputFile(const std::string& path) {
    // The lines are views into the mapping, which lasts only until this function returns, so the
    // whole parse happens inside it.
    const MappedFile file(path);
    return parseInputFile(file.text());
}

} // namespace quenoro
