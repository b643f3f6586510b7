/*
 * Turns an input model into the Structure the analyses work on. Builder copies the file's nodes,
 * records which element each inner node lies in, and cuts each element into pieces: one per chain
 * segment for a bar, `split` per segment for a frame, with new nodes added between. Released
 * rotations get dofs of their own, numbered after all node dofs, and supports and nodal loads are
 * applied last. describeDof names a dof for a failure message.
 */
#include "Structure.h"

#include "SolverError.h"

#include <algorithm>
#include <cmath>

namespace quenoro {

namespace {

// The names of nodes and elements in the reasons the program gives: "nó N" and "elemento N",
// with their numbers in the input file, which the caller turns into the numbers its user knows.
// The nodes of the file that lie inside elements are never named; their element is.
std::string elementName(int element) {
    // Indices are 0-based; the input file numbers from 1.
    return "elemento " + std::to_string(element + 1);
}

std::string nodeName(int node) {
    return "nó " + std::to_string(node + 1);
}

Section sectionOf(const InputElement& element, int index) {
    if (!element.properties)
        throw SolverError("O " + elementName(index) +
                          " não tem propriedades de material e seção transversal.");
    const Properties& p = *element.properties;
    const auto requirePositive = [&](double value, const char* what) {
        // The negated test rejects NaN as well as zero and negative values.
        if (!(value > 0))
            throw SolverError("No " + elementName(index) + ", " + what + ".");
    };
    requirePositive(p.modulus, "o módulo de elasticidade deve ser positivo");
    requirePositive(p.area, "a área da seção deve ser positiva");
    requirePositive(p.inertia, "o momento de inércia deve ser positivo");
    return Section{p.modulus * p.area, p.modulus * p.inertia};
}

// Temperatures vary linearly over the height: the centroid's gives the free axial strain, the
// difference the free curvature, which bends the warmer fibre outwards.
FreeStrain freeStrainOf(const InputElement& element, int index) {
    if (!element.temperature)
        return {};
    const Temperature& t = *element.temperature;
    // Equal temperatures give a uniform strain and no curvature, so no height is needed.
    if (t.top == t.bottom)
        return FreeStrain{t.expansion * t.bottom, 0};
    // Properties are present here only because addElement calls sectionOf first, which throws
    // without them.
    const Properties& p = *element.properties;
    if (!(p.height > 0))
        throw SolverError("No " + elementName(index) +
                          ", uma diferença de temperatura exige altura da seção positiva.");
    // The centroid is measured from the bottom fibre: with height 0.5, centroid 0.25, bottom 10,
    // top 30 and expansion 1e-5, the strain is 1e-5·20 = 2e-4 and the curvature 1e-5·(10−30)/0.5 =
    // −4e-4.
    return FreeStrain{t.expansion * (t.bottom + (t.top - t.bottom) * p.centroid / p.height),
                      t.expansion * (t.bottom - t.top) / p.height};
}

class Builder {
public:
    Builder(const InputModel& input, int split) : model(input), split(split) {}

    // The order matters: split nodes must all exist before released rotations are numbered, and
    // those numbers before the end dofs and supports are worked out.
    Structure build() {
        s.position = model.nodes;
        s.fileNodeCount = static_cast<int>(model.nodes.size());
        s.modelNodeCount = static_cast<int>(model.modelNodes.size());
        // A file node beyond the model nodes that no chain mentions keeps −1.
        s.innerNodeElement.assign(s.fileNodeCount - s.modelNodeCount, -1);
        for (int e = 0; e < static_cast<int>(model.elements.size()); ++e)
            for (int node : model.elements[e].chain)
                if (node >= s.modelNodeCount)
                    s.innerNodeElement[node - s.modelNodeCount] = e;
        reserve();
        for (int e = 0; e < static_cast<int>(model.elements.size()); ++e)
            addElement(e);
        // Released rotations are numbered only now, after every node exists: with 10 nodes the
        // node dofs are 0 to 29 and the first released rotation becomes dof 30.
        for (Piece& piece : s.pieces)
            for (int end = 0; end < 2; ++end)
                if (piece.dof[3 * end + 2] == releasedMarker)
                    piece.dof[3 * end + 2] = 3 * s.nodeCount() + nextReleased(piece.element);
        s.dofCount = 3 * s.nodeCount() + static_cast<int>(s.releasedEndElement.size());
        for (ElementSpan& span : s.elements)
            span.endDof = endDofsOf(span);
        applySupports();
        return std::move(s);
    }

private:
    // Distinct from the −1 that marks a bar's missing rotation.
    static constexpr int releasedMarker = -2;

    void reserve() {
        std::size_t pieces = 0;
        for (const InputElement& element : model.elements)
            pieces += (element.chain.size() - 1) * (element.kind == ElementKind::Bar ? 1 : split);
        s.pieces.reserve(pieces);
        s.elements.reserve(model.elements.size());
        s.position.reserve(model.nodes.size() + pieces);
    }

    void addElement(int e) {
        const InputElement& element = model.elements[e];
        const Section section = sectionOf(element, e);
        const FreeStrain strain = freeStrainOf(element, e);
        const bool bar = element.kind == ElementKind::Bar;

        std::vector<double> along{0};
        for (std::size_t i = 1; i < element.chain.size(); ++i)
            along.push_back(along.back() + distance(s.position[element.chain[i - 1]],
                                                    s.position[element.chain[i]]));
        const double total = along.back();
        const auto& first = s.position[element.chain.front()];
        // The tolerance for a zero-length element grows with the coordinates of its first node: at
        // (100, 50) the total must exceed 1.51e-10.
        const double scale = 1 + std::abs(first[0]) + std::abs(first[1]);
        for (std::size_t i = 1; i < along.size(); ++i)
            if (!(along[i] - along[i - 1] > 1e-9 * total) || !(total > 1e-12 * scale))
                throw SolverError("O " + elementName(e) + " tem comprimento nulo.");

        ElementSpan span{static_cast<int>(s.pieces.size()), 0, total};
        const int pieces = bar ? 1 : split;
        for (std::size_t i = 1; i < element.chain.size(); ++i) {
            int from = element.chain[i - 1];
            for (int k = 1; k <= pieces; ++k) {
                // The last piece of a segment ends at the chain node itself; the ones before it
                // end at new split nodes.
                const int to =
                    k == pieces ? element.chain[i] : addSplitNode(e, element, i, k, pieces);
                Piece piece = makePiece(e, from, to, bar, section, strain);
                // For a segment from 2 to 5 along the element cut into 3 pieces, the second piece
                // starts at 3.
                piece.start = along[i - 1] + (along[i] - along[i - 1]) * (k - 1) / pieces;
                piece.load = loadOver(element, piece.start, piece.start + piece.length, total);
                s.pieces.push_back(piece);
                from = to;
            }
        }
        span.pieceCount = static_cast<int>(s.pieces.size()) - span.firstPiece;
        if (!bar)
            releaseEnds(element, span);
        s.elements.push_back(span);
    }

    static double distance(const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return std::hypot(b[0] - a[0], b[1] - a[1]);
    }

    int addSplitNode(int e, const InputElement& element, std::size_t i, int k, int pieces) {
        // These are copies, not references: addSplitNode pushes onto position, which can
        // reallocate it.
        const auto a = s.position[element.chain[i - 1]];
        const auto b = s.position[element.chain[i]];
        const double t = static_cast<double>(k) / pieces;
        s.position.push_back({a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t});
        // Keeps innerNodeElement indexed by node − modelNodeCount, as the file's inner nodes are.
        s.innerNodeElement.push_back(e);
        return s.nodeCount() - 1;
    }

    Piece makePiece(int e, int from, int to, bool bar, const Section& section,
                    const FreeStrain& strain) {
        Piece piece;
        piece.bar = bar;
        piece.element = e;
        piece.node = {from, to};
        const auto& a = s.position[from];
        const auto& b = s.position[to];
        piece.length = distance(a, b);
        piece.cosine = (b[0] - a[0]) / piece.length;
        piece.sine = (b[1] - a[1]) / piece.length;
        piece.section = section;
        piece.strain = strain;
        for (int end = 0; end < 2; ++end) {
            const int node = piece.node[end];
            piece.dof[3 * end] = 3 * node;
            piece.dof[3 * end + 1] = 3 * node + 1;
            // A bar piece has no rotation dofs.
            piece.dof[3 * end + 2] = bar ? -1 : 3 * node + 2;
        }
        return piece;
    }

    // Global-component load of the element between two distances from its start. Local
    // components follow the element's chord.
    PieceSpanLoad loadOver(const InputElement& element, double from, double to, double total) {
        const auto& a = s.position[element.chain.front()];
        const auto& b = s.position[element.chain.back()];
        const double chord = distance(a, b);
        const double c = (b[0] - a[0]) / chord;
        const double sn = (b[1] - a[1]) / chord;
        const GlobalLoad& g = element.globalLoad;
        const LocalLoad& l = element.localLoad;
        const auto at = [&](double distanceAlong, double start, double end) {
            // Loads vary linearly over the element's whole length, so a piece takes the values at
            // its own two ends.
            return start + (end - start) * distanceAlong / total;
        };
        const auto globalX = [&](double d) {
            // Local axial and transverse components are turned into global ones with the chord's
            // direction cosine and sine.
            return at(d, g.xStart, g.xEnd) + c * at(d, l.axialStart, l.axialEnd) -
                   sn * at(d, l.transverseStart, l.transverseEnd);
        };
        const auto globalY = [&](double d) {
            return at(d, g.yStart, g.yEnd) + sn * at(d, l.axialStart, l.axialEnd) +
                   c * at(d, l.transverseStart, l.transverseEnd);
        };
        return PieceSpanLoad{globalX(from), globalX(to), globalY(from), globalY(to)};
    }

    void releaseEnds(const InputElement& element, const ElementSpan& span) {
        if (element.hingeStart)
            s.pieces[span.firstPiece].dof[2] = releasedMarker;
        if (element.hingeEnd)
            s.pieces[span.firstPiece + span.pieceCount - 1].dof[5] = releasedMarker;
    }

    // Takes the start node's three dofs from the first piece and the end node's from the last;
    // released rotations become −1, and a bar's are −1 already.
    std::array<int, 6> endDofsOf(const ElementSpan& span) const {
        std::array<int, 6> dof{};
        const auto& first = s.pieces[span.firstPiece].dof;
        const auto& last = s.pieces[span.firstPiece + span.pieceCount - 1].dof;
        std::copy(first.begin(), first.begin() + 3, dof.begin());
        std::copy(last.begin() + 3, last.end(), dof.begin() + 3);
        for (int& d : dof)
            if (s.isReleased(d))
                d = -1;
        return dof;
    }

    int nextReleased(int element) {
        s.releasedEndElement.push_back(element);
        return static_cast<int>(s.releasedEndElement.size()) - 1;
    }

    // Supports hold their directions at the settlement values; a node rotation that no beam
    // piece holds rigidly is held at zero, so it must carry no moment unless it is supported.
    void applySupports() {
        s.held.assign(s.dofCount, 0);
        s.prescribed.assign(s.dofCount, 0);
        s.nodalLoad.assign(s.dofCount, 0);
        // A node's rotation counts as resisted only when some piece uses that node's own rotation
        // dof, so bar ends and released ends do not count.
        std::vector<char> resisted(s.nodeCount(), 0);
        for (const Piece& piece : s.pieces)
            for (int end = 0; end < 2; ++end)
                if (piece.dof[3 * end + 2] == 3 * piece.node[end] + 2)
                    resisted[piece.node[end]] = 1;
        // Holding an unresisted rotation at zero leaves no direction of the stiffness without any
        // entry.
        for (int node = 0; node < s.nodeCount(); ++node)
            if (!resisted[node])
                s.held[3 * node + 2] = 1;
        // Only model nodes carry supports and loads; split nodes and the file's inner nodes get
        // none.
        for (int node = 0; node < s.modelNodeCount; ++node) {
            const InputSupport& support = model.modelNodes[node];
            s.restrained.push_back(support.restrained);
            for (int d = 0; d < 3; ++d) {
                const int dof = 3 * node + d;
                s.nodalLoad[dof] = support.load[d];
                if (support.restrained[d]) {
                    s.held[dof] = 1;
                    s.prescribed[dof] = support.settlement[d];
                }
            }
            // A moment on a node whose rotation is supported goes to the support, so only an
            // unsupported one fails.
            if (!resisted[node] && !support.restrained[2] && support.load[2] != 0)
                throw SolverError("O " + nodeName(node) +
                                  " recebe um momento, mas nenhum elemento resiste à sua rotação.");
        }
    }

    const InputModel& model;
    int split;
    Structure s;
};

// Indexed by dof % 3: 0 for X, 1 for Y, 2 for rotation.
const char* directionName(int direction) {
    static const char* names[] = {"X", "Y", "de rotação"};
    return names[direction];
}

} // namespace

std::string Structure::describeDof(int dof) const {
    const int nodes = nodeCount();
    // With 10 nodes, dof 31 is the second released rotation and is named by releasedEndElement[1].
    if (dof >= 3 * nodes)
        return "a rotação da rótula do " + elementName(releasedEndElement[dof - 3 * nodes]);
    const int node = dof / 3;
    const std::string where =
        node < modelNodeCount
            ? nodeName(node)
            : "um ponto interno do " + elementName(innerNodeElement[node - modelNodeCount]);
    return where + ", direção " + directionName(dof % 3);
}

Structure buildStructure(const InputModel& model, int split) {
    return Builder(model, split).build();
}

} // namespace quenoro
