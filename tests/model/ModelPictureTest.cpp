#include "ModelFixture.h"

#include "scene/Viewer.h"

#include <QImage>

namespace {

// A portal frame drawn by the viewer: nodes, bars, chevrons, a hinge disc, the three load planes,
// nodal load arrows and the support symbols of a fixed and a pinned base.
class ModelPictureTest : public ModelFixture {
protected:
    QPoint pixelOf(double x, double y) const {
        const QVector3D window = viewer.worldToScreen(QVector3D(float(x), float(y), 0));
        return {int(window.x()), viewer.height() - int(window.y())};
    }
    // Whether anything is drawn within a few pixels of a model point.
    bool inkNear(QPointF point, int pixels = 2) const {
        const QPoint centre = pixelOf(point.x(), point.y());
        for (int dy = -pixels; dy <= pixels; ++dy)
            for (int dx = -pixels; dx <= pixels; ++dx)
                if (picture.pixelColor(centre + QPoint(dx, dy)) != QColor(Qt::white))
                    return true;
        return false;
    }

    korv::scene::Viewer viewer;
    QImage picture;
};

TEST_F(ModelPictureTest, SymbolsLandWhereTheModelPutsThem) {
    viewer.resize(800, 600);
    viewer.setScene(&scene);
    camera.SceneScale = 5; // 20 units across, 40 pixels a unit
    viewer.setSceneScale(5);

    TNode* base1 = node(-3, -2);
    TNode* top1 = node(-3, 3);
    TNode* top2 = node(3, 3);
    TNode* base2 = node(3, -2);
    TElement* column1 = bar(base1, top1);
    TElement* beam = bar(top1, top2);
    TElement* column2 = bar(top2, base2);
    base1->RWUX = base1->RWUY = base1->RWRotZ = 1;
    base2->RWUX = base2->RWUY = 1;
    top1->RWFList = {"P1"};
    beam->RWRotI = 1;
    beam->RWLGlobal = {"q1"};
    column1->RWLLocal = {"w1"};
    column2->RWLTemp = {"T1"};
    for (TNode* n : {base1, top1, top2, base2}) {
        n->ShowSupportSymbols();
        n->ShowLoadSymbols(!n->RWFList.isEmpty());
    }
    for (TElement* e : {column1, beam, column2}) {
        e->ShowHingeDiscs();
        e->ShowLoadPlanes();
    }

    picture = viewer.snapshot();
    picture.save("/tmp/korv-model-snapshot.png");
    ASSERT_EQ(picture.size(), QSize(800, 600));

    // Symbol units are 1/5 of a model unit here. Nodes, bars, the three load planes (left of
    // their bars), the shafts of the X and Y force arrows, the base of the pinned support's
    // triangle, the ground line under the fixed support.
    const double u = 0.2;
    for (QPointF p :
         {QPointF(-3, -2), QPointF(3, 3), QPointF(0, 3), QPointF(-3, 0.5), QPointF(0, 3 + 6.0 / 25),
          QPointF(-3 - 5.0 / 25, -2 + 5.0 / 6), QPointF(3 + 5.0 / 25, 3 - 25.0 / 6),
          QPointF(-3 - 2 * u, 3), QPointF(-3, 3 + 2 * u), QPointF(3, -2 - 1.5625 * u),
          QPointF(-3 + 0.5 * u, -2 - 0.25 * u)})
        EXPECT_TRUE(inkNear(p, 4)) << p.x() << "," << p.y();
    // Nothing where nothing is shown: right of the first column (its plane lies left), below the
    // beam (its plane lies above), the Y arrow and the moment arc of an unloaded node, a support
    // square, the hinge disc at the beam's end.
    for (QPointF p : {QPointF(-3 + 5.0 / 25, -2 + 5.0 / 6), QPointF(0, 3 - 6.0 / 25),
                      QPointF(3, 3 + 2 * u), QPointF(3 + 1.75 * u, 3),
                      QPointF(3 + 0.9375 * u, -2 + 0.9375 * u), QPointF(3 - 0.65 * u, 3 - 0.4 * u)})
        EXPECT_FALSE(inkNear(p, 2)) << p.x() << "," << p.y();
}

TEST_F(ModelPictureTest, AChevronIsDrawnOnlyWhileItsBarHoldsIt) {
    viewer.resize(400, 400);
    viewer.setScene(&scene);
    TElement* e = bar(node(0, 0), node(2, 0));
    // The chevron's tip lies 1.5 units of 1 / scale past the bar's middle: a bar 2 long holds
    // it from scale 1.5 on.
    const struct {
        float scale;
        bool drawn;
    } zooms[] = {{4, true}, {1.5f, true}, {1.4f, false}, {0.5f, false}};
    for (const auto& zoom : zooms) {
        camera.SceneScale = zoom.scale;
        viewer.setSceneScale(zoom.scale);
        e->Rescale(context.ElementColor, zoom.scale);
        picture = viewer.snapshot();
        context.MemberOrientation->setVisible(false);
        EXPECT_EQ(picture != viewer.snapshot(), zoom.drawn) << zoom.scale;
        context.MemberOrientation->setVisible(true);
        EXPECT_TRUE(e->RWMemberOrient->visible()) << zoom.scale;
    }
}

} // namespace
