// The intersection mode: where the newest bar crosses or touches older bars, the bars are cut so
// that they meet at shared nodes.
#include "app/Form1.h"

#include "editing/SegmentMeeting.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "scene/Lines.h"

#include <QToolButton>
#include <algorithm>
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

// One run of the splitter. Bars older than the newest one keep their list positions for the
// whole run: when cut they are only queued, and they go at the end, after their pieces have
// taken over their end nodes. Bars of the window (the newest bar and the pieces made so far) are
// deleted as soon as they are cut, and the window then holds the pieces that are tested further.
class SplitRun {
public:
    explicit SplitRun(TForm1& form)
        : form(form), last(ElementList->Count() - 1), windowStart(last) {}

    void Run() {
        for (int i = 0; i < last; ++i)
            CutAgainstWindow((*ElementList)[i]);
        // The last queued goes first.
        for (auto bar = queued.rbegin(); bar != queued.rend(); ++bar)
            form.DelNodeLine(*bar);
    }

private:
    // After a cut the older bar is done with; the run goes on with the next one.
    void CutAgainstWindow(TElement* older) {
        const Bar a = EndsOf(*older);
        for (int j = windowStart; j < ElementList->Count(); ++j) {
            TElement* newer = (*ElementList)[j];
            const Bar b = EndsOf(*newer);
            const SegmentMeeting m = MeetSegments(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2);
            if (!m.meets)
                continue;
            const QVector3D p(float(m.x), float(m.y), 0);
            const bool endOfA = m.startOfA || m.endOfA;
            const bool endOfB = m.startOfB || m.endOfB;
            if (!endOfA && !endOfB) { // the bars cross
                form.DelNodeLine(newer);
                queued.push_back(older);
                MakePieces(a, p);
                MakePieces(b, p);
                MoveWindowTo(ElementList->Count() - 2);
            } else if (endOfB && !endOfA) { // an end of the newer bar lies inside the older one
                queued.push_back(older);
                MakePieces(a, p);
                MoveWindowTo(ElementList->Count() - 1);
            } else if (endOfA && !endOfB) { // an end of the older bar lies inside the newer one
                form.DelNodeLine(newer);
                MakePieces(b, p);
                MoveWindowTo(ElementList->Count() - 1);
            } else { // the bars share an end
                continue;
            }
            return;
        }
    }

    // The bar's start to the point, then the point to its end. Pieces reuse the nodes they find
    // and never split anything further.
    void MakePieces(const Bar& bar, const QVector3D& p) {
        MakeBar(QVector3D(bar.x1, bar.y1, 0), p);
        MakeBar(p, QVector3D(bar.x2, bar.y2, 0));
    }

    void MakeBar(const QVector3D& from, const QVector3D& to) {
        form.LineBase->setVertex(0, QVector3D(from.x(), from.y(), form.LineBase->vertex(0).z()));
        form.LineBase->setVertex(1, QVector3D(to.x(), to.y(), form.LineBase->vertex(1).z()));
        form.NodeLine(1);
    }

    // The window never reaches down among the older bars, even when pieces that already existed
    // as bars were not made again: an older bar deleted at once would shift the positions still
    // to be visited and could be queued a second time.
    void MoveWindowTo(int start) { windowStart = std::max(start, last); }

    TForm1& form;
    const int last; // the newest bar's position when the run began
    int windowStart;
    std::vector<TElement*> queued;
};

} // namespace

void TForm1::Intersec() {
    SplitRun(*this).Run();
    LineBase->setVertex(1, SavedLineEnd);
}

void TForm1::SpeedButton26Click() {
    SpeedButton26->Tag = std::abs(SpeedButton26->Tag - 1);
}
