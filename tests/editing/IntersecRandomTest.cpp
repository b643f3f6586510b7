// Random drawings against a brute-force count: a bar drawn with the intersection mode on is cut at
// every point where it meets an older bar, and every older bar it meets inside is cut in two,
// whatever order the older bars were drawn in.
#include "IntersecFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <utility>

namespace {

struct Segment {
    int x1, y1, x2, y2;
};

long long Cross(long long ax, long long ay, long long bx, long long by) {
    return ax * by - ay * bx;
}

// Both on one straight line (parallel and touching it).
bool SameLine(const Segment& a, const Segment& b) {
    const int dx = a.x2 - a.x1, dy = a.y2 - a.y1;
    return Cross(dx, dy, b.x2 - b.x1, b.y2 - b.y1) == 0 &&
           Cross(dx, dy, b.x1 - a.x1, b.y1 - a.y1) == 0;
}

// Where an older bar meets the new bar, exactly: the new bar's parameter t = tn / d as a reduced
// fraction, and whether the point lies inside each bar.
struct Meeting {
    std::pair<long long, long long> t;
    bool insideNew, insideOlder;
};

std::optional<Meeting> Meet(const Segment& n, const Segment& o) {
    const long long ndx = n.x2 - n.x1, ndy = n.y2 - n.y1, odx = o.x2 - o.x1, ody = o.y2 - o.y1;
    long long d = Cross(ndx, ndy, odx, ody);
    if (d == 0)
        return std::nullopt;
    long long tn = Cross(o.x1 - n.x1, o.y1 - n.y1, odx, ody);
    long long un = Cross(o.x1 - n.x1, o.y1 - n.y1, ndx, ndy);
    if (d < 0) {
        d = -d;
        tn = -tn;
        un = -un;
    }
    if (tn < 0 || tn > d || un < 0 || un > d)
        return std::nullopt;
    const long long g = std::gcd(tn, d);
    return Meeting{{tn / g, d / g}, 0 < tn && tn < d, 0 < un && un < d};
}

class IntersecRandomTest : public IntersecTest {
protected:
    Segment RandomSegment() {
        std::uniform_int_distribution<int> coordinate(0, 8);
        Segment s{};
        do
            s = {coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
        while (s.x1 == s.x2 && s.y1 == s.y2);
        return s;
    }

    // Older bars that lie on one line with the new bar or with each other would overlap, and are
    // left out: overlapping bars are never cut.
    std::vector<Segment> RandomOlderBars(const Segment& newBar) {
        std::vector<Segment> older;
        const int count = std::uniform_int_distribution<int>(2, 9)(random);
        while (int(older.size()) < count) {
            const Segment s = RandomSegment();
            if (SameLine(s, newBar) ||
                std::any_of(older.begin(), older.end(), [&](auto& o) { return SameLine(s, o); }))
                continue;
            older.push_back(s);
        }
        return older;
    }

    void Draw(const Segment& s) { drawBar(s.x1, s.y1, s.x2, s.y2); }

    void ClearModel() {
        while (ElementList->Count() > 0)
            form->DelNodeLine(bar(0));
    }

    // The bars whose two ends lie on the new bar (none of the older bars lies on its line).
    int PiecesOn(const Segment& n) const {
        int pieces = 0;
        for (const TElement* b : *ElementList) {
            bool onNew = true;
            for (const QVector3D& end : {b->vertex(0), b->vertex(1)})
                onNew = onNew && std::fabs(double(n.x2 - n.x1) * (end.y() - n.y1) -
                                           double(n.y2 - n.y1) * (end.x() - n.x1)) < 1e-4;
            pieces += onNew;
        }
        return pieces;
    }

    // The node nearest to a point and how far it lies from it.
    std::pair<const TNode*, double> NearestNode(double x, double y) const {
        std::pair<const TNode*, double> nearest{nullptr, 1e9};
        for (const TNode* node : *NodeList) {
            const double distance = std::hypot(node->x() - x, node->y() - y);
            if (distance < nearest.second)
                nearest = {node, distance};
        }
        return nearest;
    }

    std::mt19937 random{20240611};
};

QString Describe(const std::vector<Segment>& older, const Segment& n) {
    QString text;
    for (const Segment& s : older)
        text += QString("(%1,%2)-(%3,%4) ").arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2);
    return text + QString("then (%1,%2)-(%3,%4)").arg(n.x1).arg(n.y1).arg(n.x2).arg(n.y2);
}

TEST_F(IntersecRandomTest, NewBarIsCutWhereverItMeetsAnOlderBar) {
    for (int trial = 0; trial < 150; ++trial) {
        const Segment newBar = RandomSegment();
        const std::vector<Segment> older = RandomOlderBars(newBar);
        SCOPED_TRACE(Describe(older, newBar).toStdString());

        // The brute-force count: the points inside the new bar where it meets older bars, the
        // older bars met inside, and how many bar ends each meeting point should join.
        std::map<std::pair<long long, long long>, int> endsAt;
        int olderCut = 0;
        for (const Segment& o : older)
            if (const std::optional<Meeting> m = Meet(newBar, o)) {
                olderCut += m->insideOlder;
                endsAt[m->t] += m->insideOlder ? 2 : 1;
            }
        int newCuts = 0;
        for (auto& [t, ends] : endsAt) {
            const bool inside = 0 < t.first && t.first < t.second;
            newCuts += inside;
            ends += inside ? 2 : 1;
        }

        QTest::mouseClick(form->intersectionButton, Qt::LeftButton); // off
        for (const Segment& o : older)
            Draw(o);
        QTest::mouseClick(form->intersectionButton, Qt::LeftButton); // on
        Draw(newBar);

        EXPECT_EQ(PiecesOn(newBar), newCuts + 1);
        EXPECT_EQ(ElementList->Count(), int(older.size()) + olderCut + newCuts + 1);
        for (const auto& [t, ends] : endsAt) {
            const double f = double(t.first) / double(t.second);
            const auto [node, distance] = NearestNode(newBar.x1 + f * (newBar.x2 - newBar.x1),
                                                      newBar.y1 + f * (newBar.y2 - newBar.y1));
            ASSERT_LT(distance, 1e-5) << "no node at t = " << f;
            EXPECT_EQ(node->RWConec.count(), ends) << "at t = " << f;
        }
        expectSceneMatchesLists();
        if (HasFailure())
            return;
        ClearModel();
    }
}

} // namespace
