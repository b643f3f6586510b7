// The intersection mode: where the newest bar crosses or touches older bars, the bars are cut so
// that they meet at shared nodes.
#include "app/Form1.h"

#include "editing/SegmentMeeting.h"
#include "model/Element.h"
#include "model/Lookups.h"
#include "model/ModelLists.h"
#include "scene/Lines.h"

#include <QToolButton>
#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Bar {
    float x1, y1, x2, y2;
};

Bar EndsOf(const TElement& bar) {
    const QVector3D start = bar.vertex(0);
    const QVector3D end = bar.vertex(1);
    return {start.x(), start.y(), end.x(), end.y()};
}

// The bar that joins the nodes at the two points, if there is one.
TElement* BarBetween(const QVector3D& from, const QVector3D& to) {
    const int start = FindNodeAt(*NodeList, from);
    const int end = FindNodeAt(*NodeList, to);
    if (start < 0 || end < 0)
        return nullptr;
    const int k = FindElementByNodes(*ElementList, *(*NodeList)[start], *(*NodeList)[end]);
    return k < 0 ? nullptr : (*ElementList)[k];
}

// One run of the splitter. Every older bar is tested against the pieces that the newest bar has
// become so far, each piece made during the run included, so every meeting is cut whatever order
// the bars were drawn in. Older bars, when cut, are only queued, and go at the end, after their
// pieces have taken over their end nodes. A piece of the newest bar is deleted as soon as it is
// cut, and its own pieces take its place among the pieces to test.
class SplitRun {
public:
    explicit SplitRun(TForm1& form) : form(form) {
        const int last = ElementList->Count() - 1;
        for (int i = 0; i < last; ++i)
            olderBars.push_back((*ElementList)[i]);
        if (last >= 0)
            newestPieces.push_back((*ElementList)[last]);
    }

    void Run() {
        for (TElement* older : olderBars)
            CutAgainstNewestPieces(older);
        // The last queued goes first.
        for (auto bar = queued.rbegin(); bar != queued.rend(); ++bar)
            form.DelNodeLine(*bar);
    }

private:
    // Two straight bars meet at one point at most: after a cut the older bar is done with.
    void CutAgainstNewestPieces(TElement* older) {
        const Bar a = EndsOf(*older);
        for (auto piece = newestPieces.begin(); piece != newestPieces.end(); ++piece) {
            const Bar b = EndsOf(**piece);
            const SegmentMeeting m = MeetSegments(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2);
            if (!m.meets)
                continue;
            const QVector3D p(float(m.x), float(m.y), 0);
            const bool cutsOlder = !(m.startOfA || m.endOfA); // the point lies inside it
            const bool cutsPiece = !(m.startOfB || m.endOfB);
            if (!cutsOlder && !cutsPiece) // the bars share an end
                continue;
            // The cut piece goes at once; its nodes may go with it and come back with its pieces.
            if (cutsPiece) {
                TElement* cut = *piece;
                newestPieces.erase(piece);
                form.DelNodeLine(cut);
            }
            if (cutsOlder) {
                queued.push_back(older);
                MakePieces(a, p);
            }
            if (cutsPiece)
                for (TElement* made : MakePieces(b, p))
                    TakeAsNewestPiece(made);
            return;
        }
    }

    // Where the newest bar runs along an older bar, that stretch is the older bar and stays out.
    void TakeAsNewestPiece(TElement* bar) {
        if (bar && std::find(olderBars.begin(), olderBars.end(), bar) == olderBars.end() &&
            std::find(newestPieces.begin(), newestPieces.end(), bar) == newestPieces.end())
            newestPieces.push_back(bar);
    }

    // The bar's start to the point, then the point to its end. Pieces reuse the nodes they find
    // and never split anything further; a piece that already stood as a bar is that bar.
    std::array<TElement*, 2> MakePieces(const Bar& bar, const QVector3D& p) {
        return {MakeBar(QVector3D(bar.x1, bar.y1, 0), p), MakeBar(p, QVector3D(bar.x2, bar.y2, 0))};
    }

    TElement* MakeBar(const QVector3D& from, const QVector3D& to) {
        form.LineBase->setVertex(0, QVector3D(from.x(), from.y(), form.LineBase->vertex(0).z()));
        form.LineBase->setVertex(1, QVector3D(to.x(), to.y(), form.LineBase->vertex(1).z()));
        form.NodeLine(1);
        return BarBetween(from, to);
    }

    TForm1& form;
    std::vector<TElement*> olderBars; // every bar but the newest, as the run began
    std::vector<TElement*> newestPieces;
    std::vector<TElement*> queued;
};

} // namespace

void TForm1::Intersec() {
    SplitRun(*this).Run();
    LineBase->setVertex(1, SavedLineEnd);
}

void TForm1::switchIntersectionMode() {
    modes.intersecting = !modes.intersecting;
    intersectionButton->setChecked(modes.intersecting);
}
