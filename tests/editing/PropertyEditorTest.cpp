// The property editor of the five property panels: creating, editing and deleting records by
// clicks and keys, the section check, the number texts, and the editor moving between panels.
#include "PropertyEditorFixture.h"

namespace {

// Only the action tree shows.
void ExpectBareTree(const TForm1& form) {
    EXPECT_TRUE(form.TreeView1->isVisible());
    for (const QWidget* part : {form.PRadio1, form.PCombo, form.PRadio2, form.PEdit, form.PBtn})
        EXPECT_FALSE(part->isVisible()) << part->metaObject()->className();
    EXPECT_TRUE(form.LE1->isEnabled());
}

struct PanelCase {
    const char* what;
    TPanel* TForm1::*title;
    QStringList created; // values typed for "Novo"
    QStringList shown;   // how "Editar" shows them
    QStringList edited;  // values typed for "Editar", each in the form it shows in
    QStringList labels;
};

const PanelCase Panels[] = {
    {"materials",
     &TForm1::pit2,
     {"21000", "78.5", "0.00001"},
     {"21000", "78.5", "1E-5"},
     {"20500", "77", "0.0012"},
     {"Módulo de Elasticidade:", "Peso Específico:", "Coef. de Dilat. Térmica:"}},
    {"sections",
     &TForm1::pit3,
     {"0.12", "0.0016", "0.4", "0.2"},
     {"0.12", "0.0016", "0.4", "0.2"},
     {"0.24", "0.0032", "0.4", "0.2"},
     {"Área:", "Mom. de Inércia:", "Altura:", "Posição do C.G.:"}},
    {"nodal loads",
     &TForm1::pit5,
     {"10", "-5", "2.50"},
     {"10", "-5", "2.5"},
     {"-1", "0", "0.5"},
     {"Fx:", "Fy:", "Mz:"}},
    {"uniform distributed loads",
     &TForm1::pit6,
     {"0", "-10"},
     {"0", "-10"},
     {"3", "-4"},
     {"QX:", "QY:"}},
    {"temperature effects",
     &TForm1::pit7,
     {"20", "-15"},
     {"20", "-15"},
     {"5", "35.5"},
     {"Ti:", "Ts:"}},
};

TEST_F(PropertyEditorTest, EachPanelCreatesEditsAndDeletesItsRecords) {
    for (const PanelCase& c : Panels) {
        SCOPED_TRACE(c.what);
        openPanel(form->*c.title);
        const PropertyPanel panel = *PropertyPanelAt(form->OpenMenuIndex);
        ExpectBareTree(*form);

        createRecord("Primeiro", c.created);
        ExpectBareTree(*form);
        createRecord("Segundo", c.created, 3);
        ASSERT_EQ(RecordCount(panel), 2);
        EXPECT_EQ(RecordName(panel, 1), "Segundo");
        EXPECT_EQ(ValueTexts(panel, 0).mid(0, c.shown.size()), c.shown);

        clickAction(Edit);
        EXPECT_EQ(items(), (QStringList{"Selecione um item...", "Primeiro", "Segundo"}));
        chooseItem("Segundo");
        confirm();
        EXPECT_EQ(form->LE1->text(), "Segundo");
        EXPECT_FALSE(form->LE1->isEnabled());
        EXPECT_EQ(shownLabels(), c.labels);
        EXPECT_EQ(shownValues(), c.shown);
        EXPECT_EQ(form->PGroup->isVisible(), HasLoadCase(panel));
        const QList<TPropertyEdit*> fields = valueFields();
        for (int i = 0; i < c.edited.size(); ++i)
            type(fields[i], c.edited[i]);
        confirm();
        ExpectBareTree(*form);
        EXPECT_EQ(RecordName(panel, 1), "Segundo");
        EXPECT_EQ(ValueTexts(panel, 1).mid(0, c.edited.size()), c.edited);
        EXPECT_EQ(ValuesOf(panel, 1).group, HasLoadCase(panel) ? 3 : 1);

        clickAction(Delete);
        chooseItem("Primeiro");
        confirm();
        ASSERT_EQ(RecordCount(panel), 1);
        EXPECT_EQ(RecordName(panel, 0), "Segundo");
        EXPECT_EQ(items(), (QStringList{"Selecione um item...", "Segundo"}));
        ExpectBareTree(*form);
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PropertyEditorTest, NamesThatAreEmptyOrTakenDoNothingSilently) {
    for (const PanelCase& c : Panels) {
        SCOPED_TRACE(c.what);
        openPanel(form->*c.title);
        const PropertyPanel panel = *PropertyPanelAt(form->OpenMenuIndex);
        createRecord("Nome", c.created);
        for (const QString& refused : {QString(), QString("Nome")}) {
            clickAction(New);
            type(form->LE1, refused);
            confirm();
            EXPECT_EQ(form->editorState.stage, CommitStage::Choose);
            EXPECT_FALSE(form->LE2->isVisible());
            EXPECT_TRUE(form->LE1->isEnabled());
        }
        // Letter case makes another name.
        createRecord("NOME", c.created);
        EXPECT_EQ(RecordCount(panel), 2);
        // "Editar" and "Excluir" without a chosen item.
        for (PropertyAction action : {Edit, Delete}) {
            clickAction(action);
            confirm();
            EXPECT_TRUE(form->PCombo->isVisible());
            EXPECT_FALSE(form->LE1->isVisible());
        }
        EXPECT_EQ(RecordCount(panel), 2);
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PropertyEditorTest, InvalidSectionIsRefusedWithItsMessageAndStaysOpen) {
    openPanel(form->pit3);
    createRecord("Viga", {"0.12", "0.0016", "0.4", "0"});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              "Seção transversal com dados inválidos.\rFavor informar os dados corretos.");
    EXPECT_EQ(SectionList->Count(), 0);
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
    EXPECT_EQ(shownValues(), (QStringList{"0.12", "0.0016", "0.4", "0"}));
    type(form->LE5, "0.2");
    confirm();
    ASSERT_EQ(SectionList->Count(), 1);
    EXPECT_DOUBLE_EQ((*SectionList)[0]->RWCG, 0.2);

    clickAction(Edit);
    chooseItem("Viga");
    confirm();
    type(form->LE2, "0");
    confirm();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], "Seção transversal com dados inválidos\rFavor informar os dados corretos");
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
    EXPECT_DOUBLE_EQ((*SectionList)[0]->RWArea, 0.12);
}

TEST_F(PropertyEditorTest, DistributedLoadTakesItsTypeAndSystemBeforeItsValues) {
    openPanel(form->pit6);
    clickAction(New);
    EXPECT_TRUE(form->PRadio1->isVisible());
    EXPECT_TRUE(form->PRadio2->isVisible());
    EXPECT_EQ(form->LRadio1->text(), "Tipo de Carregamento:");
    EXPECT_EQ(form->LRadio2->text(), "Sistema de Referência:");
    EXPECT_TRUE(form->RadioButton1->isChecked());
    EXPECT_TRUE(form->RadioButton3->isChecked());

    createDistributedLoad("Vento", false, true, {"0", "-10"});
    ASSERT_EQ(DLoadList->Count(), 1);
    const TLLoad& uniform = *(*DLoadList)[0];
    EXPECT_EQ(uniform.RWCT, 0);
    EXPECT_EQ(uniform.RWCS, 1);
    EXPECT_EQ(uniform.RWQ11, 0);
    EXPECT_EQ(uniform.RWQ21, 0);
    EXPECT_EQ(uniform.RWQ12, -10);
    EXPECT_EQ(uniform.RWQ22, -10);

    // The choices of "Novo" start again from "Uniforme" and "Global".
    createDistributedLoad("Rampa", true, false, {"1", "2", "3", "4"});
    ASSERT_EQ(DLoadList->Count(), 2);
    const TLLoad& linear = *(*DLoadList)[1];
    EXPECT_EQ(linear.RWCT, 1);
    EXPECT_EQ(linear.RWCS, 0);
    EXPECT_EQ(ValueTexts(PropertyPanel::DistributedLoads, 1), (QStringList{"1", "2", "3", "4"}));

    clickAction(Edit);
    chooseItem("Rampa");
    confirm();
    EXPECT_EQ(shownLabels(), (QStringList{"Q1X:", "Q1Y:", "Q2X:", "Q2Y:"}));
    EXPECT_FALSE(form->PRadio1->isVisible());
    EXPECT_FALSE(form->PRadio2->isVisible());
    type(form->LE5, "-8");
    confirm();
    EXPECT_EQ(linear.RWQ22, -8);
    EXPECT_EQ(linear.RWCT, 1);

    // A uniform load shows one pair and stores it at both ends.
    clickAction(Edit);
    chooseItem("Vento");
    confirm();
    EXPECT_EQ(shownLabels(), (QStringList{"QX:", "QY:"}));
    type(form->LE2, "2");
    confirm();
    EXPECT_EQ(uniform.RWQ11, 2);
    EXPECT_EQ(uniform.RWQ21, 2);
    EXPECT_EQ(uniform.RWCS, 1);
}

TEST_F(PropertyEditorTest, ValueFieldsFilterKeysAndShowZeroWhenEmptied) {
    openPanel(form->pit2);
    clickAction(New);
    type(form->LE1, "Aço");
    confirm();
    EXPECT_EQ(form->LE2->text(), "0");
    type(form->LE2, "-12.5");
    EXPECT_EQ(form->LE2->text(), "12.5"); // no minus sign for materials
    selectAll(form->LE2);
    QTest::keyClick(form->LE2, Qt::Key_Backspace);
    EXPECT_EQ(form->LE2->text(), "0");

    openPanel(form->pit5);
    clickAction(New);
    type(form->LE1, "P");
    confirm();
    type(form->LE4, "-3");
    EXPECT_EQ(form->LE4->text(), "-3");
    type(form->LE1, "x"); // the name can no longer change
    EXPECT_EQ(form->LE1->text(), "P");
}

TEST_F(PropertyEditorTest, TextThatIsNoNumberEndsTheCommandAndChangesNoRecord) {
    openPanel(form->pit5);
    clickAction(New);
    type(form->LE1, "P");
    confirm();
    type(form->LE2, "-");
    confirm();
    ASSERT_EQ(boxes, QStringList{"'-' is not a valid floating point value"});
    EXPECT_EQ(CLoadList->Count(), 0);
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
    type(form->LE2, "-1");
    confirm();
    ASSERT_EQ(CLoadList->Count(), 1);

    clickAction(Edit);
    chooseItem("P");
    confirm();
    type(form->LE2, "7");
    type(form->LE3, "-");
    confirm();
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ((*CLoadList)[0]->RWFx, -1); // the edit is stored whole or not at all
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
}

TEST_F(PropertyEditorTest, CancelLeavesTheListAsItWas) {
    openPanel(form->pit2);
    clickAction(New);
    type(form->LE1, "Aço");
    confirm();
    type(form->LE2, "210");
    cancel();
    ExpectBareTree(*form);
    EXPECT_EQ(MaterialList->Count(), 0);
    EXPECT_EQ(form->LE1->text(), "");
    EXPECT_EQ(form->LE2->text(), "0");
}

TEST_F(PropertyEditorTest, EditorMovesIntoEachPropertyPanelItOpens) {
    EXPECT_FALSE(form->MBase->isVisible());
    openPanel(form->pit2);
    EXPECT_EQ(form->MBase->parentWidget(), form->pi2);
    EXPECT_TRUE(form->MBase->isVisible());
    EXPECT_EQ(form->MBase->geometry().top(), form->pit2->geometry().bottom() + 1);
    EXPECT_EQ(form->MBase->height(), form->pi2->height() - form->pit2->height());

    clickAction(New);
    type(form->LE1, "Aço");
    confirm();
    openPanel(form->pit2); // the open panel again: nothing is reset
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
    EXPECT_TRUE(form->LE2->isVisible());

    openPanel(form->pit5);
    EXPECT_EQ(form->MBase->parentWidget(), form->pi5);
    EXPECT_EQ(form->editorState.stage, CommitStage::Choose);
    ExpectBareTree(*form);
    EXPECT_EQ(form->LE2->EditLabel->text(), "Fx:");
    EXPECT_EQ(form->LE4->EditLabel->text(), "Mz:");

    // Panels without the editor leave it where it was, collapsed; its commands do nothing.
    clickAction(New);
    type(form->LE1, "P");
    openPanel(form->pit4);
    EXPECT_EQ(form->MBase->parentWidget(), form->pi5);
    confirm();
    EXPECT_EQ(form->editorState.stage, CommitStage::Choose);
    EXPECT_EQ(CLoadList->Count(), 0);

    openPanel(form->pit7);
    EXPECT_EQ(form->MBase->parentWidget(), form->pi7);
    EXPECT_EQ(shownLabels(), QStringList{});
    EXPECT_EQ(form->LE2->EditLabel->text(), "Ti:");
    EXPECT_EQ(form->LE3->EditLabel->text(), "Ts:");
}

TEST_F(PropertyEditorTest, ConfirmKeepsToTheActionLastClicked) {
    openPanel(form->pit2);
    createRecord("Aço", {"1", "2", "3"});
    clickAction(Edit);
    chooseItem("Aço");
    confirm();
    type(form->LE2, "5");
    // The keyboard moves the tree's selection to "Novo": no action click.
    QTest::keyClick(form->TreeView1, Qt::Key_Up);
    ASSERT_EQ(form->TreeView1->currentItem(), form->TreeView1->topLevelItem(int(New)));
    EXPECT_TRUE(form->LE2->isVisible());
    confirm();
    ASSERT_EQ(MaterialList->Count(), 1);
    EXPECT_EQ((*MaterialList)[0]->RWYoung, 5);
}

// New and Open refill the lists behind an item list made before.
TEST_F(PropertyEditorTest, StaleItemListActsOnlyOnTheRecordItNames) {
    openPanel(form->pit2);
    createRecord("A", {"1", "1", "1"});
    createRecord("B", {"2", "2", "2"});
    clickAction(Edit);
    MaterialList->Clear();
    AppendRecord(PropertyPanel::Materials, "B", {{9, 9, 9}, 1});
    chooseItem("A"); // gone
    confirm();
    EXPECT_FALSE(form->LE1->isVisible());
    chooseItem("B"); // moved to position 0
    confirm();
    EXPECT_EQ(form->LE1->text(), "B");
    EXPECT_EQ(shownValues(), (QStringList{"9", "9", "9"}));

    // The record being edited goes while its values are open.
    MaterialList->Clear();
    AppendRecord(PropertyPanel::Materials, "C", {{3, 3, 3}, 1});
    type(form->LE2, "4");
    confirm();
    EXPECT_EQ((*MaterialList)[0]->RWYoung, 3);

    clickAction(Delete);
    MaterialList->Clear();
    chooseItem("C");
    confirm();
    EXPECT_EQ(MaterialList->Count(), 0);
    EXPECT_TRUE(boxes.isEmpty());
}

} // namespace
