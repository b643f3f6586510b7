// A processing run with the real solver on a portal frame, then result view: the moment diagram
// lies on the tension side and the deformed shape follows the sway.
#include "../analysis/RunFixture.h"

#include "app/controls/Panel.h"
#include "app/controls/SpinEdit.h"
#include "model/Node.h"
#include "scene/Viewer.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

constexpr float Height = 4, Span = 6;
constexpr double Sway = 10, Down = 20;

class ResultViewEndToEndTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        ShowMainWindow();
        ASSERT_TRUE(QFile::link(QUENORO_EXE, exchange("quenoro.exe")));
        // Fixed bases at (0, 0) and (6, 0), the beam split at its middle node. Case 1 pushes the
        // top to the right, case 2 loads the middle of the beam downwards.
        // The bars load their pictures from the run folder.
        const QString exchangeStart = Form1->StartDir;
        Form1->StartDir = QDir::currentPath();
        TNode* left = AddNode({0, 0, 0}, 1);
        TNode* leftTop = AddNode({0, Height, 0}, 2);
        TNode* middle = AddNode({Span / 2, Height, 0}, 3);
        TNode* rightTop = AddNode({Span, Height, 0}, 4);
        TNode* right = AddNode({Span, 0, 0}, 5);
        for (TNode* base : {left, right})
            base->RWUX = base->RWUY = base->RWRotZ = 1;
        leftTop->RWFList = {"Vento"};
        middle->RWFList = {"Carga"};
        AddElement(*left, *leftTop, 1);
        AddElement(*leftTop, *middle, 2);
        AddElement(*middle, *rightTop, 3);
        AddElement(*right, *rightTop, 4); // a column from its base up
        Form1->StartDir = exchangeStart;
        for (int i = 0; i < ElementList->Count(); ++i) {
            (*ElementList)[i]->RWMat = "Aco";
            (*ElementList)[i]->RWSec = "Perfil";
        }
        model.material("Aco", 2e6, 0, 0);
        model.section("Perfil", 0.01, 1e-4, 0.3, 0.15);
        model.nodalLoad("Vento", Sway, 0, 0, 1);
        model.nodalLoad("Carga", 0, -Down, 0, 2);
        model.moveToProgramLists();
        basicLoadCases({"Vento", "Carga"});
        combinations({{"0", "1", "0"}, {"0", "0", "1"}});

        Form1->CreateFile();
        ASSERT_TRUE(boxes.isEmpty());
        Form1->ResultMode();
    }

    static TElement* bar(int position) { return (*ElementList)[position]; }
    static const QVector3D& first(const korv::scene::Lines* line) { return line->vertex(0); }
    static const QVector3D& last(const korv::scene::Lines* line) {
        return line->vertex(line->vertexCount() - 1);
    }
};

TEST_F(ResultViewEndToEndTest, DeformedShapeAndMomentDiagramOfAPortal) {
    ASSERT_EQ(Form1->modes.view, View::Results);
    Form1->scaleSlider->setSliderPosition(100);
    EXPECT_EQ(Form1->scaleBox->Caption(), " Fator de Escala: 10");

    // Sway: both column tops move right by the same amount, ten times over; the bases stay.
    const float swayLeft = last(bar(0)->RWFinalPos).x() - 0;
    const float swayRight = last(bar(3)->RWFinalPos).x() - Span;
    const std::vector<double>& column = Form1->CombDispAlong[0][0];
    EXPECT_NEAR(swayLeft, 10 * column[column.size() - 3], 1e-5);
    EXPECT_GT(swayLeft, 0.1f);
    EXPECT_NEAR(swayRight, swayLeft, 0.01f * swayLeft);
    EXPECT_EQ(first(bar(0)->RWFinalPos), QVector3D(0, 0, 0));

    // Moments under the sway: both columns have their left fibre (towards -x) in tension at the
    // base, so both diagrams start to the left of their base; the larger moment stands 1/4 of
    // the longest bar away at position 100.
    QTest::mouseClick(Form1->bendingMomentButton, Qt::LeftButton);
    EXPECT_EQ(Form1->legendCaption->text(), "Momento Fletor");
    EXPECT_LT(first(bar(0)->RWDiagram).x(), -0.1f);
    EXPECT_LT(first(bar(3)->RWDiagram).x(), Span - 0.1f);
    EXPECT_GT(last(bar(0)->RWDiagram).x(), 0.1f) << "top of the left column: inside in tension";
    float farthest = 0;
    for (int i = 0; i < ElementList->Count(); ++i)
        for (const korv::scene::Lines* border : {bar(i)->RWDBorderI, bar(i)->RWDBorderF})
            farthest = std::max(farthest, (border->vertex(1) - border->vertex(0)).length());
    EXPECT_NEAR(farthest, Height / 4, 1e-4); // the longest bars are the 4 m columns

    // The load at the middle of the beam: sagging there, the bottom in tension, the diagram
    // below the beam.
    Form1->combinationSelector->setFocus();
    QTest::keyClick(Form1->combinationSelector, Qt::Key_Up);
    EXPECT_EQ(Form1->combinationSelector->value(), 2);
    EXPECT_LT(last(bar(1)->RWDiagram).y(), Height - 0.1f);
    EXPECT_LT(first(bar(2)->RWDiagram).y(), Height - 0.1f);
    EXPECT_GT(first(bar(1)->RWDiagram).y(), Height) << "hogging over the left joint";
    QTest::mouseClick(Form1->displacementYButton, Qt::LeftButton);
    EXPECT_LT(last(bar(1)->RWFinalPos).y(), Height - 0.1f) << "the middle sags";
}

} // namespace
