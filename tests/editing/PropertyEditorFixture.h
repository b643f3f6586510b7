#pragma once

#include "QStringPrinter.h"

#include "../viewport/ViewportFixture.h"

#include "app/controls/SpinEdit.h"
#include "editing/PropertyEdit.h"
#include "editing/PropertyRecordLists.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

// The main window with the property editor driven as the user does: titles, action tree, fields,
// item list and buttons by mouse clicks and keys.
class PropertyEditorTest : public ViewportTest {
protected:
    using enum PropertyAction;

    void SetUp() override {
        ViewportTest::SetUp();
        ClearRecordLists();
    }
    void TearDown() override {
        ClearRecordLists();
        ViewportTest::TearDown();
    }
    // The record lists outlive the windows; each test starts without records.
    static void ClearRecordLists() {
        MaterialList->Clear();
        SectionList->Clear();
        CLoadList->Clear();
        DLoadList->Clear();
        TempList->Clear();
    }

    void openPanel(TPanel* title) {
        QTest::mouseClick(title, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Clicks a radio button on its indicator.
    void check(QRadioButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    void clickAction(PropertyAction action) {
        QTreeWidget* tree = form->actionTree;
        const QRect row = tree->visualItemRect(tree->topLevelItem(int(action)));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    }
    void confirm() { QTest::mouseClick(form->confirmButton, Qt::LeftButton); }
    void cancel() { QTest::mouseClick(form->cancelButton, Qt::LeftButton); }
    // Replaces a field's text as the user does: selects it all (End, Shift+Home), deletes it,
    // selects what an emptied value field shows ("0") and types over it.
    void type(QLineEdit* field, const QString& text) {
        selectAll(field);
        QTest::keyClick(field, Qt::Key_Backspace);
        selectAll(field);
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(field, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), {});
        }
    }
    void selectAll(QLineEdit* field) {
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    }
    // Item k of the item list, chosen with the arrow keys.
    void chooseItem(int k) {
        QTest::keyClick(form->itemList, Qt::Key_Home);
        for (int i = 0; i < k; ++i)
            QTest::keyClick(form->itemList, Qt::Key_Down);
        ASSERT_EQ(form->itemList->currentIndex(), k);
    }
    void chooseItem(const QString& name) {
        const int k = form->itemList->findText(name);
        ASSERT_GT(k, 0) << name.toStdString();
        chooseItem(k);
    }
    void stepLoadCase(int steps) {
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(form->loadCaseSelector, Qt::Key_Up);
    }
    QStringList items() const {
        QStringList texts;
        for (int i = 0; i < form->itemList->count(); ++i)
            texts.append(form->itemList->itemText(i));
        return texts;
    }
    QList<TPropertyEdit*> valueFields() const {
        return {form->firstValueField, form->secondValueField, form->thirdValueField,
                form->fourthValueField};
    }
    // Texts of the value fields shown, in field order.
    QStringList shownValues() const {
        QStringList texts;
        for (TPropertyEdit* field : valueFields())
            if (field->isVisible())
                texts.append(field->text());
        return texts;
    }
    QStringList shownLabels() const {
        QStringList texts;
        for (TPropertyEdit* field : valueFields())
            if (field->isVisible() && field->EditLabel->isVisible())
                texts.append(field->EditLabel->text());
        return texts;
    }

    // The whole of "Novo": name, first "Confirma", values, load case, second "Confirma".
    void createRecord(const QString& name, const QStringList& values, int loadCase = 1) {
        clickAction(New);
        type(form->nameField, name);
        confirm();
        const QList<TPropertyEdit*> fields = valueFields();
        for (int i = 0; i < values.size(); ++i)
            type(fields[i], values[i]);
        stepLoadCase(loadCase - 1);
        confirm();
    }
    void createDistributedLoad(const QString& name, bool linear, bool local,
                               const QStringList& values) {
        clickAction(New);
        type(form->nameField, name);
        if (linear)
            check(form->linearButton);
        if (local)
            check(form->localButton);
        confirm();
        const QList<TPropertyEdit*> fields = valueFields();
        for (int i = 0; i < values.size(); ++i)
            type(fields[i], values[i]);
        confirm();
    }
};
