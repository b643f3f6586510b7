// Every field whose text the project files keep: a character that the files cannot store is
// refused there, with its message, and nothing of the text reaches the model.
#include "PropertyEditorFixture.h"

#include "app/BasicLoadCasesDialog.h"
#include "app/ProjectDataDialog.h"
#include "app/controls/StringGrid.h"

#include <QPushButton>

#include <functional>

namespace {

class StorableNamesTest : public PropertyEditorTest {
protected:
    void TearDown() override {
        Form1->loadCases = LoadCases();
        PropertyEditorTest::TearDown();
    }

    // Types the text key by key; a character beyond ASCII arrives as the platform gives it, one
    // key event carrying the whole character.
    static void typeText(QWidget* field, const QString& text) {
        for (const uint code : text.toUcs4()) {
            const QString character =
                QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            if (code < 128)
                QTest::keyClick(field, char(code));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character, {});
        }
    }
    // "Novo" in a property panel: the name, "Confirma", and when the values open, values that
    // the panel takes and "Confirma" again.
    void createNamedRecord(TPanel* title, const QString& name) {
        if (form->MenuTitles.indexOf(title) != form->OpenMenuIndex)
            openPanel(title);
        clickAction(New);
        selectAll(form->nameField);
        typeText(form->nameField, name);
        confirm();
        if (form->editorState.stage != CommitStage::Values)
            return;
        const QStringList section = {"0.12", "0.0016", "0.4", "0.2"};
        for (int i = 0; i < section.size(); ++i)
            if (valueFields()[i]->isVisible())
                type(valueFields()[i], section[i]);
        confirm();
    }
    // The name of the first basic load case typed in place, then "Confirma".
    void nameFirstCase(const QString& name) {
        form->basicLoadCaseTableItem->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form6));
        TStringGrid* grid = Form6->caseGrid;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 0).center());
        typeText(grid, name.left(1)); // the first key opens the cell's editor
        QWidget* cellEditor = QApplication::focusWidget();
        ASSERT_NE(cellEditor, grid);
        typeText(cellEditor, name.mid(1));
        QTest::keyClick(cellEditor, Qt::Key_Return);
        QApplication::processEvents();
        QTest::mouseClick(Form6->confirmButton, Qt::LeftButton);
    }
    void typeHeading(QLineEdit* TForm8::*field, const QString& text) {
        form->projectDataItem->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form8));
        QLineEdit* edit = Form8->*field;
        edit->setFocus();
        selectAll(edit);
        typeText(edit, text);
        QTest::mouseClick(Form8->confirmButton, Qt::LeftButton);
    }
};

QStringList RecordNames(PropertyPanel panel) {
    QStringList names;
    for (int i = 0; i < RecordCount(panel); ++i)
        names.append(RecordName(panel, i));
    return names;
}

TEST_F(StorableNamesTest, CharacterTheFilesCannotStoreIsRefusedInEveryNameField) {
    struct Field {
        const char* what;
        std::function<void(const QString&)> typeAndConfirm;
        std::function<QStringList()> stored;
        std::function<bool()> stillOpen; // the field waits for a text that can be stored
    };
    const auto panel = [this](const char* what, TPanel* TForm1::*title, PropertyPanel kind) {
        return Field{what,
                     [this, title](const QString& text) { createNamedRecord(form->*title, text); },
                     [kind] { return RecordNames(kind); },
                     [] {
                         return Form1->editorState.stage == CommitStage::Choose &&
                                Form1->nameField->isVisible() && Form1->nameField->isEnabled();
                     }};
    };
    const auto heading = [this](const char* what, QLineEdit* TForm8::*field) {
        return Field{
            what, [this, field](const QString& text) { typeHeading(field, text); },
            [] {
                return QStringList{Form1->projectHeading.project, Form1->projectHeading.person};
            },
            [] { return Form8->isVisible(); }};
    };
    const Field fields[] = {
        panel("materials", &TForm1::materialsTitle, PropertyPanel::Materials),
        panel("sections", &TForm1::sectionsTitle, PropertyPanel::Sections),
        panel("nodal loads", &TForm1::nodalLoadsTitle, PropertyPanel::NodalLoads),
        panel("distributed loads", &TForm1::distributedLoadsTitle, PropertyPanel::DistributedLoads),
        panel("temperature effects", &TForm1::temperatureTitle, PropertyPanel::Temperatures),
        {"basic load case", [this](const QString& text) { nameFirstCase(text); },
         [] { return Form1->loadCases.caseNames().mid(0, 1); }, [] { return Form6->isVisible(); }},
        heading("project", &TForm8::projectField),
        heading("person in charge", &TForm8::personField),
    };
    const struct {
        QString text;
        QString refused; // the character and its code in the message; empty: the text is kept
    } texts[] = {
        {"SecΩ", "\"Ω\" (U+03A9)"},
        {"Viga 😀", "\"😀\" (U+1F600)"},
        {"Seção €Ÿœ", ""}, // all in the code page the files use
    };
    int accepted = 0;
    for (const Field& field : fields) {
        for (const auto& t : texts) {
            SCOPED_TRACE(QString("%1: %2").arg(field.what, t.text).toStdString());
            const QStringList before = field.stored();
            boxes.clear();
            field.typeAndConfirm(t.text);
            if (t.refused.isEmpty()) {
                EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
                EXPECT_TRUE(field.stored().contains(t.text));
                continue;
            }
            EXPECT_EQ(boxes, QStringList{QString("O texto \"%1\" contém o caractere %2, que não "
                                                 "pode ser gravado nos arquivos do projeto.\rFavor "
                                                 "usar outro caractere.")
                                             .arg(t.text, t.refused)});
            EXPECT_EQ(field.stored(), before) << "nothing of it is kept";
            EXPECT_TRUE(field.stillOpen());
            // Given a text the files hold, the field lets go.
            const QString storable = QString("Nome %1").arg(++accepted);
            boxes.clear();
            field.typeAndConfirm(storable);
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
            EXPECT_TRUE(field.stored().contains(storable));
        }
    }
}

// The project data file drops the blanks around a text and the quotes that match around it: the
// dialogs keep and show the text as the file gives it back, so that a case named by blanks alone
// names no case now, as it would once the project is opened again.
TEST_F(StorableNamesTest, TextsAreKeptAsTheProjectDataFileGivesThemBack) {
    nameFirstCase(" Vento ");
    EXPECT_EQ(Form1->loadCases.caseNames().value(0), "Vento");
    EXPECT_EQ(Form6->caseGrid->Cells(1, 0), "Vento");
    EXPECT_EQ(Form1->loadCases.caseCount(), 1);
    nameFirstCase("   ");
    EXPECT_EQ(Form1->loadCases.caseNames().value(0), "");
    EXPECT_EQ(Form1->loadCases.caseCount(), 0);

    typeHeading(&TForm8::projectField, "'Ponte' ");
    typeHeading(&TForm8::personField, " Ana");
    EXPECT_EQ(Form1->projectHeading.project, "Ponte");
    EXPECT_EQ(Form1->projectHeading.person, "Ana");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

} // namespace
