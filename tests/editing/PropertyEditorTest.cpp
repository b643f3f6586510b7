// The property editor of the five property panels: creating, editing and deleting records by
// clicks and keys, the section check, the number texts, and the editor moving between panels.
#include "PropertyEditorFixture.h"

namespace {

// Only the action tree shows.
void ExpectBareTree(const TForm1& form) {
    // Checks that the editor is back at its starting state: only the action tree shows, and the
    // name field can be typed in again.
    EXPECT_TRUE(form.actionTree->isVisible());
    for (const QWidget* part :
         {form.loadShapePart, form.itemListPart, form.axesPart, form.fieldsPart, form.buttonsPart})
        EXPECT_FALSE(part->isVisible()) << part->metaObject()->className();
    EXPECT_TRUE(form.nameField->isEnabled());
}

// One property panel's inputs and the values it is expected to show back; title is a member
// pointer, read through form->*c.title.
struct PanelCase {
    const char* what;
    TPanel* TForm1::*title;
    QStringList created; // values typed for "Novo"
    QStringList shown;   // how "Editar" shows them
    QStringList edited;  // values typed for "Editar", each in the form it shows in
    QStringList labels;
};

// The typed and shown columns differ where the editor reformats, for example "0.00001" coming back
// as "1E-5" and "2.50" as "2.5".
const PanelCase Panels[] = {
    {"materials",
     &TForm1::materialsTitle,
     {"21000", "78.5", "0.00001"},
     {"21000", "78.5", "1E-5"},
     {"20500", "77", "0.0012"},
     {"Módulo de Elasticidade:", "Peso Específico:", "Coef. de Dilat. Térmica:"}},
    {"sections",
     &TForm1::sectionsTitle,
     {"0.12", "0.0016", "0.4", "0.2"},
     {"0.12", "0.0016", "0.4", "0.2"},
     {"0.24", "0.0032", "0.4", "0.2"},
     {"Área:", "Mom. de Inércia:", "Altura:", "Posição do C.G.:"}},
    {"nodal loads",
     &TForm1::nodalLoadsTitle,
     {"10", "-5", "2.50"},
     {"10", "-5", "2.5"},
     {"-1", "0", "0.5"},
     {"Fx:", "Fy:", "Mz:"}},
    {"uniform distributed loads",
     &TForm1::distributedLoadsTitle,
     {"0", "-10"},
     {"0", "-10"},
     {"3", "-4"},
     {"QX:", "QY:"}},
    {"temperature effects",
     &TForm1::temperatureTitle,
     {"20", "-15"},
     {"20", "-15"},
     {"5", "35.5"},
     {"Ti:", "Ts:"}},
};

TEST_F(PropertyEditorTest, EachPanelCreatesEditsAndDeletesItsRecords) {
    for (const PanelCase& c : Panels) {
        SCOPED_TRACE(c.what);
        openPanel(form->*c.title);
        // The panel is taken from whichever menu the click opened, so every later check follows
        // the actual panel.
        const PropertyPanel panel = *PropertyPanelAt(form->OpenMenuIndex);
        ExpectBareTree(*form);

        createRecord("Primeiro", c.created);
        ExpectBareTree(*form);
        // Stepping the load case up twice gives "Segundo" load case 3.
        createRecord("Segundo", c.created, 3);
        ASSERT_EQ(RecordCount(panel), 2);
        EXPECT_EQ(RecordName(panel, 1), "Segundo");
        // The comparison covers only as many leading texts as the panel shows.
        EXPECT_EQ(ValueTexts(panel, 0).mid(0, c.shown.size()), c.shown);

        clickAction(Edit);
        // Index 0 is a prompt line, so records start at index 1; chooseItem by name asserts k > 0,
        // so the prompt can never be picked that way.
        EXPECT_EQ(items(), (QStringList{"Selecione um item...", "Primeiro", "Segundo"}));
        chooseItem("Segundo");
        confirm();
        EXPECT_EQ(form->nameField->text(), "Segundo");
        // The name is fixed while values are being edited.
        EXPECT_FALSE(form->nameField->isEnabled());
        EXPECT_EQ(shownLabels(), c.labels);
        EXPECT_EQ(shownValues(), c.shown);
        EXPECT_EQ(form->loadCasePart->isVisible(), HasLoadCase(panel));
        const QList<TPropertyEdit*> fields = valueFields();
        for (int i = 0; i < c.edited.size(); ++i)
            type(fields[i], c.edited[i]);
        confirm();
        ExpectBareTree(*form);
        EXPECT_EQ(RecordName(panel, 1), "Segundo");
        EXPECT_EQ(ValueTexts(panel, 1).mid(0, c.edited.size()), c.edited);
        // The edit keeps the load case that "Segundo" was created with (3); panels without a load
        // case store 1.
        EXPECT_EQ(ValuesOf(panel, 1).group, HasLoadCase(panel) ? 3 : 1);

        clickAction(Delete);
        chooseItem("Primeiro");
        confirm();
        ASSERT_EQ(RecordCount(panel), 1);
        // Once "Primeiro" is deleted, "Segundo" moves up to index 0 in both the record list and
        // the item list.
        EXPECT_EQ(RecordName(panel, 0), "Segundo");
        EXPECT_EQ(items(), (QStringList{"Selecione um item...", "Segundo"}));
        ExpectBareTree(*form);
    }
    // No message box appears anywhere in the whole cycle.
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PropertyEditorTest, NamesThatAreEmptyOrTakenDoNothingSilently) {
    for (const PanelCase& c : Panels) {
        SCOPED_TRACE(c.what);
        openPanel(form->*c.title);
        const PropertyPanel panel = *PropertyPanelAt(form->OpenMenuIndex);
        createRecord("Nome", c.created);
        // An empty name and an exact duplicate both keep the editor at the Choose stage, hide the
        // values and show no message.
        for (const QString& refused : {QString(), QString("Nome")}) {
            clickAction(New);
            type(form->nameField, refused);
            confirm();
            EXPECT_EQ(form->editorState.stage, CommitStage::Choose);
            EXPECT_FALSE(form->firstValueField->isVisible());
            EXPECT_TRUE(form->nameField->isEnabled());
        }
        // Letter case makes another name.
        createRecord("NOME", c.created);
        EXPECT_EQ(RecordCount(panel), 2);
        // "Editar" and "Excluir" without a chosen item.
        for (PropertyAction action : {Edit, Delete}) {
            // Confirming with only the prompt chosen leaves the item list up and never reaches the
            // name field.
            clickAction(action);
            confirm();
            EXPECT_TRUE(form->itemListPart->isVisible());
            EXPECT_FALSE(form->nameField->isVisible());
        }
        EXPECT_EQ(RecordCount(panel), 2);
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PropertyEditorTest, InvalidSectionIsRefusedWithItsMessageAndStaysOpen) {
    openPanel(form->sectionsTitle);
    // A centroid of 0 fails the section check, which is covered in PropertyLogicTest as a negative
    // radicand.
    createRecord("Viga", {"0.12", "0.0016", "0.4", "0"});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              "Seção transversal com dados inválidos.\rFavor informar os dados corretos.");
    EXPECT_EQ(SectionList->Count(), 0);
    // After the refusal the typed values stay on screen at the Values stage, so one field can be
    // corrected and confirmed again.
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
    EXPECT_EQ(shownValues(), (QStringList{"0.12", "0.0016", "0.4", "0"}));
    type(form->fourthValueField, "0.2");
    confirm();
    ASSERT_EQ(SectionList->Count(), 1);
    EXPECT_DOUBLE_EQ((*SectionList)[0]->RWCG, 0.2);

    clickAction(Edit);
    chooseItem("Viga");
    confirm();
    // An area of 0 fails the check during an edit; that message differs from the one for "Novo" by
    // having no full stops, and the stored record keeps its area of 0.12.
    type(form->firstValueField, "0");
    confirm();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], "Seção transversal com dados inválidos\rFavor informar os dados corretos");
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
    EXPECT_DOUBLE_EQ((*SectionList)[0]->RWArea, 0.12);
}

TEST_F(PropertyEditorTest, DistributedLoadTakesItsTypeAndSystemBeforeItsValues) {
    openPanel(form->distributedLoadsTitle);
    clickAction(New);
    // "Novo" asks for load shape and reference system, with "Uniforme" and "Global" preset.
    EXPECT_TRUE(form->loadShapePart->isVisible());
    EXPECT_TRUE(form->axesPart->isVisible());
    EXPECT_EQ(form->loadShapeLabel->text(), "Tipo de Carregamento:");
    EXPECT_EQ(form->axesLabel->text(), "Sistema de Referência:");
    EXPECT_TRUE(form->uniformButton->isChecked());
    EXPECT_TRUE(form->globalButton->isChecked());

    createDistributedLoad("Vento", false, true, {"0", "-10"});
    ASSERT_EQ(DLoadList->Count(), 1);
    const TLLoad& uniform = *(*DLoadList)[0];
    // The uniform, local load is stored as type 0 and system 1, and its one pair is copied to both
    // ends: the first value goes to RWQ11 and RWQ21, the second to RWQ12 and RWQ22.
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
    // The linear, global load is stored as type 1 and system 0.
    EXPECT_EQ(linear.RWCT, 1);
    EXPECT_EQ(linear.RWCS, 0);
    EXPECT_EQ(ValueTexts(PropertyPanel::DistributedLoads, 1), (QStringList{"1", "2", "3", "4"}));

    clickAction(Edit);
    chooseItem("Rampa");
    confirm();
    EXPECT_EQ(shownLabels(), (QStringList{"Q1X:", "Q1Y:", "Q2X:", "Q2Y:"}));
    // Editing hides the shape and system choices, so only the values can change; type 1 survives
    // the edit.
    EXPECT_FALSE(form->loadShapePart->isVisible());
    EXPECT_FALSE(form->axesPart->isVisible());
    type(form->fourthValueField, "-8");
    confirm();
    EXPECT_EQ(linear.RWQ22, -8);
    EXPECT_EQ(linear.RWCT, 1);

    // A uniform load shows one pair and stores it at both ends.
    clickAction(Edit);
    chooseItem("Vento");
    confirm();
    EXPECT_EQ(shownLabels(), (QStringList{"QX:", "QY:"}));
    type(form->firstValueField, "2");
    confirm();
    // Editing a uniform load writes its new first value to both ends.
    EXPECT_EQ(uniform.RWQ11, 2);
    EXPECT_EQ(uniform.RWQ21, 2);
    EXPECT_EQ(uniform.RWCS, 1);
}

TEST_F(PropertyEditorTest, ValueFieldsFilterKeysAndShowZeroWhenEmptied) {
    openPanel(form->materialsTitle);
    clickAction(New);
    type(form->nameField, "Aço");
    confirm();
    EXPECT_EQ(form->firstValueField->text(), "0");
    type(form->firstValueField, "-12.5");
    // Material fields drop the minus key, so typing "-12.5" leaves "12.5".
    EXPECT_EQ(form->firstValueField->text(), "12.5"); // no minus sign for materials
    selectAll(form->firstValueField);
    QTest::keyClick(form->firstValueField, Qt::Key_Backspace);
    EXPECT_EQ(form->firstValueField->text(), "0");

    openPanel(form->nodalLoadsTitle);
    clickAction(New);
    type(form->nameField, "P");
    confirm();
    type(form->thirdValueField, "-3");
    // Nodal load fields accept a minus sign.
    EXPECT_EQ(form->thirdValueField->text(), "-3");
    type(form->nameField, "x"); // the name can no longer change
    EXPECT_EQ(form->nameField->text(), "P");
}

TEST_F(PropertyEditorTest, TextThatIsNoNumberEndsTheCommandAndChangesNoRecord) {
    openPanel(form->nodalLoadsTitle);
    clickAction(New);
    type(form->nameField, "P");
    confirm();
    type(form->firstValueField, "-");
    confirm();
    // The message quotes the rejected text; no record is made, and the values stay open for a
    // correction.
    ASSERT_EQ(boxes, QStringList{"'-' is not a valid floating point value"});
    EXPECT_EQ(CLoadList->Count(), 0);
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
    type(form->firstValueField, "-1");
    confirm();
    ASSERT_EQ(CLoadList->Count(), 1);

    clickAction(Edit);
    chooseItem("P");
    confirm();
    type(form->firstValueField, "7");
    type(form->secondValueField, "-");
    confirm();
    // The second field's bad text shows a second message, and the 7 typed into the first field is
    // not stored either.
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ((*CLoadList)[0]->RWFx, -1); // the edit is stored whole or not at all
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
}

// Record values are doubles: a number beyond the range of the floats that hold node coordinates
// is still a value a record keeps exactly; only a number beyond the doubles is no number.
TEST_F(PropertyEditorTest, LargeNumbersAreKeptAsTypedUpToTheDoubleRange) {
    // Each number is typed into all three nodal load fields, together with the text that "Editar"
    // then shows for it.
    const struct {
        QString text;
        QString shown; // by "Editar"
    } cases[] = {
        {"340282346638528859811704183484516925440", "3.40282346638529E38"},   // the largest float
        {"-340282346638528897590636046441678635008", "-3.40282346638529E38"}, // one double beyond
        {"340282366920938463463374607431768211456", "3.40282366920938E38"},   // 2^128
        {"1" + QString(39, '0'), "1E39"},
    };
    openPanel(form->nodalLoadsTitle);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The record is named after the last six characters of the number.
        createRecord(c.text.right(6), {c.text, c.text, c.text});
        ASSERT_EQ(CLoadList->Count(), 1);
        const TCLoad& load = *(*CLoadList)[0];
        const double typed = c.text.toDouble();
        EXPECT_EQ(load.RWFx, typed);
        EXPECT_EQ(load.RWFy, typed);
        EXPECT_EQ(load.RWMz, typed);
        clickAction(Edit);
        chooseItem(1);
        confirm();
        // "Editar" shows 15 significant digits, as in "3.40282346638529E38".
        EXPECT_EQ(shownValues(), QStringList(3, c.shown));
        // Cancelling and then deleting empties the list again, so each case's record is item 1.
        cancel();
        clickAction(Delete);
        chooseItem(1);
        confirm();
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // 1 followed by 309 zeros is 1e309, which lies above the largest double and so cannot be
    // parsed.
    const QString beyondDoubles = "1" + QString(309, '0');
    createRecord("P", {"1", beyondDoubles, "1"});
    EXPECT_EQ(boxes,
              QStringList{QString("'%1' is not a valid floating point value").arg(beyondDoubles)});
    EXPECT_EQ(CLoadList->Count(), 0);
}

// Cancel after some values are typed stores nothing, clears the name field and resets the value
// field to "0".
TEST_F(PropertyEditorTest, CancelLeavesTheListAsItWas) {
    openPanel(form->materialsTitle);
    clickAction(New);
    type(form->nameField, "Aço");
    confirm();
    type(form->firstValueField, "210");
    cancel();
    ExpectBareTree(*form);
    EXPECT_EQ(MaterialList->Count(), 0);
    EXPECT_EQ(form->nameField->text(), "");
    EXPECT_EQ(form->firstValueField->text(), "0");
}

TEST_F(PropertyEditorTest, EditorMovesIntoEachPropertyPanelItOpens) {
    EXPECT_FALSE(form->propertyEditor->isVisible());
    openPanel(form->materialsTitle);
    // On opening a panel the editor is reparented into it, placed just below the title and
    // stretched over the rest of the panel's height.
    EXPECT_EQ(form->propertyEditor->parentWidget(), form->materialsPanel);
    EXPECT_TRUE(form->propertyEditor->isVisible());
    EXPECT_EQ(form->propertyEditor->geometry().top(),
              form->materialsTitle->geometry().bottom() + 1);
    EXPECT_EQ(form->propertyEditor->height(),
              form->materialsPanel->height() - form->materialsTitle->height());

    clickAction(New);
    type(form->nameField, "Aço");
    confirm();
    openPanel(form->materialsTitle); // the open panel again: nothing is reset
    EXPECT_EQ(form->editorState.stage, CommitStage::Values);
    EXPECT_TRUE(form->firstValueField->isVisible());

    openPanel(form->nodalLoadsTitle);
    EXPECT_EQ(form->propertyEditor->parentWidget(), form->nodalLoadsPanel);
    // Moving to a different panel drops the half-finished command and loads that panel's labels.
    EXPECT_EQ(form->editorState.stage, CommitStage::Choose);
    ExpectBareTree(*form);
    EXPECT_EQ(form->firstValueField->EditLabel->text(), "Fx:");
    EXPECT_EQ(form->thirdValueField->EditLabel->text(), "Mz:");

    // Panels without the editor leave it where it was, collapsed; its commands do nothing.
    clickAction(New);
    type(form->nameField, "P");
    openPanel(form->supportsTitle);
    EXPECT_EQ(form->propertyEditor->parentWidget(), form->nodalLoadsPanel);
    // The supports panel has no editor, so this confirm commits nothing to the nodal loads.
    confirm();
    EXPECT_EQ(form->editorState.stage, CommitStage::Choose);
    EXPECT_EQ(CLoadList->Count(), 0);

    openPanel(form->temperatureTitle);
    EXPECT_EQ(form->propertyEditor->parentWidget(), form->temperaturePanel);
    // The fields are hidden at the bare tree, so no label shows even though the temperature labels
    // are already set.
    EXPECT_EQ(shownLabels(), QStringList{});
    EXPECT_EQ(form->firstValueField->EditLabel->text(), "Ti:");
    EXPECT_EQ(form->secondValueField->EditLabel->text(), "Ts:");
}

// Confirm follows the action that was last clicked, not the tree's current item.
TEST_F(PropertyEditorTest, ConfirmKeepsToTheActionLastClicked) {
    openPanel(form->materialsTitle);
    createRecord("Aço", {"1", "2", "3"});
    clickAction(Edit);
    chooseItem("Aço");
    confirm();
    type(form->firstValueField, "5");
    // The keyboard moves the tree's selection to "Novo": no action click.
    QTest::keyClick(form->actionTree, Qt::Key_Up);
    ASSERT_EQ(form->actionTree->currentItem(), form->actionTree->topLevelItem(int(New)));
    EXPECT_TRUE(form->firstValueField->isVisible());
    confirm();
    ASSERT_EQ(MaterialList->Count(), 1);
    // The edit to "Aço" is committed even though the keyboard left "Novo" highlighted.
    EXPECT_EQ((*MaterialList)[0]->RWYoung, 5);
}

// New and Open refill the lists behind an item list made before.
TEST_F(PropertyEditorTest, StaleItemListActsOnlyOnTheRecordItNames) {
    openPanel(form->materialsTitle);
    createRecord("A", {"1", "1", "1"});
    createRecord("B", {"2", "2", "2"});
    clickAction(Edit);
    MaterialList->Clear();
    // The item list still reads "A", "B" while the record list now holds only "B", at position 0.
    AppendRecord(PropertyPanel::Materials, "B", {{9, 9, 9}, 1});
    chooseItem("A"); // gone
    confirm();
    // A name that is no longer in the list opens nothing.
    EXPECT_FALSE(form->nameField->isVisible());
    chooseItem("B"); // moved to position 0
    confirm();
    EXPECT_EQ(form->nameField->text(), "B");
    // The values shown come from the current "B" record, not the one typed earlier.
    EXPECT_EQ(shownValues(), (QStringList{"9", "9", "9"}));

    // The record being edited goes while its values are open.
    MaterialList->Clear();
    AppendRecord(PropertyPanel::Materials, "C", {{3, 3, 3}, 1});
    type(form->firstValueField, "4");
    confirm();
    // Confirming after the record was replaced does not write 4 over the new record "C".
    EXPECT_EQ((*MaterialList)[0]->RWYoung, 3);

    clickAction(Delete);
    MaterialList->Clear();
    chooseItem("C");
    confirm();
    // Deleting a name missing from a cleared list does nothing and shows no message.
    EXPECT_EQ(MaterialList->Count(), 0);
    EXPECT_TRUE(boxes.isEmpty());
}

} // namespace
