#pragma once

#include "../editing/QStringPrinter.h"
#include "ReadableText.h"

#include "analysis/ProgramEnd.h"
#include "app/AnalysisTypeDialog.h"
#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "app/controls/Panel.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/StringGrid.h"
#include "editing/PropertyEdit.h"
#include "editing/PropertyPanels.h"
#include "model/ModelLists.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "scene/Group.h"
#include "scene/Viewer.h"
#include "viewport/ViewerPixels.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

// Thrown by the program's end in a test, which must not go on where the program would have ended.
struct ProgramEnded {};

// The program installed in a folder of its own (the solver in "files", the pictures in "images")
// and started there, driven only through what a user touches: mouse and keys on the real windows,
// the menus, and the answers to the message boxes and file dialogs. Every wait is for something
// the user would wait for, never for a fixed time.
class JourneyFixture : public testing::Test {
protected:
    static constexpr int Patience = 60000; // ms: the solver runs under the sanitizers

    void SetUp() override {
        ASSERT_TRUE(install.isValid());
        installProgram();
        ASSERT_TRUE(QDir::setCurrent(install.path()));
        CreateModelLists();
        previousBoxes = korv::setMessageBoxHandler([this](korv::MessageKind, const QString& text) {
            boxes.append(text);
            return boxAnswer;
        });
        previousDialogs = korv::setFileDialogHandler(fileDialogAnswers());
        previousEnd = setProgramEndHandler([this] {
            ++programEnds;
            throw ProgramEnded{};
        });
        CreateForms();
        form = Form1;
        viewer = form->GLSceneViewer;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }

    void TearDown() override {
        QTest::mouseRelease(viewer, Qt::LeftButton);
        DestroyForms();
        ClearModelLists();
        setProgramEndHandler(previousEnd);
        korv::setFileDialogHandler(previousDialogs);
        korv::setMessageBoxHandler(previousBoxes);
        QDir::setCurrent(QDir::tempPath());
    }

    // The splash goes by itself and leaves the main window taking input.
    void waitForTheProgram() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->isEnabled(); }, Patience));
        QCursor::setPos(form->mapToGlobal(QPoint(1, 1)));
    }

    // File dialogs answered by the test again, after a road through the real ones.
    void answerFileDialogsHere() { korv::setFileDialogHandler(fileDialogAnswers()); }

    // ---- Clicks and keys ------------------------------------------------------------------
    // QTest hands a click straight to its widget; a real click goes to whatever the window
    // shows at that point. So a point is clicked only where no other widget lies over the
    // target.
    static testing::AssertionResult reachable(QWidget* widget, QPoint at) {
        if (!widget->isVisible())
            return testing::AssertionFailure() << describe(widget) << " is not shown";
        QWidget* window = widget->window();
        QWidget* hit = window->childAt(widget->mapTo(window, at));
        if (widget == window || hit == widget || widget->isAncestorOf(hit))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << describe(widget) << " at (" << at.x() << ", " << at.y() << ") lies under "
               << (hit ? describe(hit) : std::string("the bare window"));
    }
    static std::string describe(const QWidget* widget) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text();
        return QString("%1 \"%2\"").arg(widget->metaObject()->className(), text).toStdString();
    }
    // A button is clicked only when the user can see and reach it.
    static void click(QAbstractButton* button) {
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        clickWidget(button);
    }
    static void clickWidget(QWidget* widget, QPoint at = {}, Qt::KeyboardModifiers keys = {}) {
        const QPoint point = at.isNull() ? widget->rect().center() : at;
        ASSERT_TRUE(reachable(widget, point));
        QTest::mouseClick(widget, Qt::LeftButton, keys, point);
    }
    // A menu item reached through the menu bar and any sub-menus on the way: `menus` from the
    // menu bar's own down to the one that holds the item.
    void chooseMenu(const QList<QMenu*>& menus, QAction* item) {
        QMenuBar* bar = form->menuBar();
        const QRect title = bar->actionGeometry(menus.first()->menuAction());
        clickWidget(bar, title.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menus.first()->isVisible(); }));
        for (qsizetype i = 1; i < menus.size(); ++i) {
            QMenu* parent = menus[i - 1];
            const QRect entry = parent->actionGeometry(menus[i]->menuAction());
            QTest::mouseMove(parent, entry.center());
            clickWidget(parent, entry.center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return menus[i]->isVisible(); }));
        }
        QMenu* last = menus.last();
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        const QRect entry = last->actionGeometry(item);
        ASSERT_FALSE(entry.isEmpty()) << item->text().toStdString();
        QTest::mouseMove(last, entry.center());
        clickWidget(last, entry.center());
        ASSERT_TRUE(QTest::qWaitFor([last] { return !last->isVisible(); }));
    }
    // Replaces a field's text as the user does: selects it all and types over it.
    void typeInto(QLineEdit* field, const QString& text) {
        clickWidget(field);
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(field, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), {});
        }
    }
    // The Delete key as X11 delivers it, with the character U+007F.
    static void pressDelete(QWidget* field) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Delete, QString(QChar(0x7F)), {});
    }
    // A modal dialog of the given kind is answered by `answer` as soon as it is up.
    template <class Dialog> void whenModalIsUp(std::function<void(Dialog*)> answer) {
        auto* poll = new QTimer(form);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
                dialog && dialog->isVisible()) {
                poll->stop();
                poll->deleteLater();
                answer(dialog);
            }
        });
        poll->start(10);
    }

    // ---- Tool panels and the property editor ----------------------------------------------
    void openPanel(TPanel* title) {
        clickWidget(title);
        QApplication::processEvents();
    }
    // A radio button clicked on its indicator.
    void check(QRadioButton* button) {
        clickWidget(button, QPoint(8, button->height() / 2));
        ASSERT_TRUE(button->isChecked()) << button->text().toStdString();
    }
    void clickAction(PropertyAction action) {
        QTreeWidget* tree = form->actionTree;
        const QRect row = tree->visualItemRect(tree->topLevelItem(int(action)));
        clickWidget(tree->viewport(), row.center());
    }
    void confirm() { click(form->confirmButton); }
    // "Novo": the name, "Confirma", the values, the basic load case, "Confirma".
    void createRecord(const QString& name, const QStringList& values, int loadCase = 1) {
        clickAction(PropertyAction::New);
        typeInto(form->nameField, name);
        confirm();
        const QList<TPropertyEdit*> fields = {form->firstValueField, form->secondValueField,
                                              form->thirdValueField, form->fourthValueField};
        for (qsizetype i = 0; i < values.size(); ++i)
            typeInto(fields[i], values[i]);
        for (int i = 1; i < loadCase; ++i)
            QTest::keyClick(form->loadCaseSelector, Qt::Key_Up);
        confirm();
    }
    // One of the two "Aplicar" actions with the named record chosen in the item list.
    void applyRecord(PropertyAction action, const QString& name) {
        clickAction(action);
        QComboBox* items = form->itemList;
        const int k = items->findText(name);
        ASSERT_GT(k, 0) << name.toStdString();
        QTest::keyClick(items, Qt::Key_Home);
        for (int i = 0; i < k; ++i)
            QTest::keyClick(items, Qt::Key_Down);
        ASSERT_EQ(items->currentText(), name);
        confirm();
    }

    // The steel and the section that every bar of a journey's model takes, given to all bars.
    void giveEveryBarSteel() {
        openPanel(form->materialsTitle);
        createRecord("Aço", {"200000000", "78.5", "0.000012"});
        applyRecord(PropertyAction::ApplyToAll, "Aço");
    }
    void giveEveryBarSection() {
        openPanel(form->sectionsTitle);
        createRecord("Perfil", {"0.12", "0.0016", "0.4", "0.2"});
        applyRecord(PropertyAction::ApplyToAll, "Perfil");
    }

    // ---- Load case tables -----------------------------------------------------------------
    // A cell of a table dialog, clicked where the user sees it.
    static void clickCell(TStringGrid* grid, int col, int row) {
        grid->scrollToItem(grid->item(row, col));
        clickWidget(grid->viewport(), grid->CellRect(col, row).center());
    }
    // The basic load cases named in the table's first rows, confirmed.
    void nameLoadCases(const QStringList& names) {
        chooseMenu({form->optionsMenu}, form->basicLoadCaseTableItem);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form6));
        TStringGrid* grid = Form6->caseGrid;
        for (int row = 0; row < names.size(); ++row) {
            clickCell(grid, 1, row);
            QTest::keyClicks(grid, names[row].left(1)); // the first key opens the cell's editor
            QWidget* cellEditor = QApplication::focusWidget();
            ASSERT_NE(cellEditor, grid);
            QTest::keyClicks(cellEditor, names[row].mid(1));
            QTest::keyClick(cellEditor, Qt::Key_Return);
            QApplication::processEvents();
        }
        click(Form6->confirmButton);
    }

    // ---- The analysis run and the result view ----------------------------------------------
    // "Processar" with the analysis type answered; returns once the result view takes input.
    // Meanwhile the progress box is looked at as the user sees it.
    void process(bool nonLinear = false) {
        processUntil([this] { return form->editStructureButton->isVisible(); }, nonLinear);
    }
    // "Processar", returning once the window takes input again and `done` holds.
    void processUntil(const std::function<bool()>& done, bool nonLinear = false) {
        whenModalIsUp<TForm9>([nonLinear](TForm9* dialog) {
            click(nonLinear ? dialog->nonLinearButton : dialog->linearButton);
        });
        progress = {};
        auto* watch = new QTimer(form);
        QObject::connect(watch, &QTimer::timeout, watch, [this, watch] {
            if (!form->progressText->isVisible())
                return;
            progress.seen = true;
            progress.windowEnabled = form->isEnabled();
            progress.contrast =
                LargestContrast(form->progressText->viewport()->grab().toImage(),
                                form->progressText->palette().color(QPalette::Base));
            watch->stop();
        });
        watch->start(1);
        click(form->processButton); // "Processar"
        ASSERT_TRUE(
            QTest::qWaitFor([this, &done] { return form->isEnabled() && done(); }, Patience));
        delete watch;
    }
    struct Progress {
        bool seen = false;
        bool windowEnabled = true;
        double contrast = 0;
    } progress; // as the last run showed it

    QString legendTitle() const { return form->legendCaption->text(); }
    QStringList legendValues() const {
        QStringList values;
        for (QLabel* label : form->LV)
            values.append(label->text().trimmed());
        return values;
    }
    // How well the legend's first value reads on the legend's sky blue.
    double legendContrast() const {
        const QImage legend = form->legend->grab().toImage();
        return LargestContrast(legend.copy(form->LV[0]->geometry()), QColor(166, 202, 240));
    }
    // Whether a saturated colour (a colour diagram, not the grey of the bars) lies close by.
    static bool colouredNear(const QImage& image, const QPoint& at, int radius = 3) {
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy) {
                const QPoint p = at + QPoint(dx, dy);
                if (!image.rect().contains(p))
                    continue;
                const QColor c = image.pixelColor(p);
                if (c.hsvSaturation() > 200 && c.value() > 150)
                    return true;
            }
        return false;
    }

    // ---- The viewport ---------------------------------------------------------------------
    QPoint pixelOf(float x, float y) const {
        return PixelOfWorld(*viewer, QVector3D(x, y, 0) + form->DirectGroup->position());
    }
    void moveTo(const QPoint& pixel) { QTest::mouseMove(viewer, pixel); }
    void clickAt(const QPoint& pixel, Qt::KeyboardModifiers keys = {}) {
        moveTo(pixel);
        clickWidget(viewer, pixel, keys);
    }
    void clickModel(float x, float y) { clickAt(pixelOf(x, y)); }
    // A bar drawn with "Linha" by two clicks, and the "Mouse" tool taken up again.
    void drawBar(QPointF from, QPointF to) {
        click(form->lineButton); // "Linha"
        clickModel(float(from.x()), float(from.y()));
        clickModel(float(to.x()), float(to.y()));
        click(form->pickButton); // "Mouse"
    }
    // A rectangle pick with the "Mouse" tool from one model corner to the other.
    void pickRectangle(QPointF from, QPointF to) {
        clickModel(float(from.x()), float(from.y()));
        moveTo(pixelOf(float(to.x()), float(to.y())));
        clickModel(float(to.x()), float(to.y()));
    }
    // What the viewport shows now.
    QImage screen() const { return viewer->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The viewport as the window shows it once the events already queued, and those they queue in
    // turn, have been handled, no further one: the pixels it painted, where screen() draws the
    // viewport afresh.
    QImage shownByTheWindow() const {
        QApplication::processEvents();
        QApplication::processEvents();
        const QRect area(viewer->mapTo(form, QPoint()), viewer->size());
        return viewer->screen()
            ->grabWindow(form->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Pixels where the window shows the viewport other than a fresh frame of it draws: a part
    // repainted on its own may put an antialiased edge a few levels off, a stale one differs more.
    // The cursor overlay's square is left out: the raster engine ends its outline a pixel apart
    // on the window and on a picture.
    int stalePixels() const {
        const QImage shown = shownByTheWindow();
        const QImage fresh = viewer->snapshot();
        const QRect overlay(form->CursorX - 11, form->CursorY - 11, 23, 23);
        int stale = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = fresh.pixel(x, y);
                stale += !overlay.contains(x, y) &&
                         (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 ||
                          std::abs(qBlue(a) - qBlue(b)) > 8);
            }
        return stale;
    }
    // Whether a pixel within `radius` of `at` differs from the background.
    bool drawnNear(const QImage& image, const QPoint& at, int radius = 2) const {
        const QRgb background = image.pixel(2, 2);
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy) {
                const QPoint p = at + QPoint(dx, dy);
                if (image.rect().contains(p) && image.pixel(p) != background)
                    return true;
            }
        return false;
    }

    // ---- Files ----------------------------------------------------------------------------
    QString projectFile(const QString& name) const { return work.path() + "/" + name; }
    // The nine files of a project with their bytes, keyed by suffix.
    std::map<QString, QByteArray> projectFiles(const QString& name) const {
        std::map<QString, QByteArray> files;
        const QString prefix = name;
        for (const QString& entry : QDir(work.path()).entryList(QDir::Files)) {
            if (!entry.startsWith(prefix) || !entry.endsWith(".lib"))
                continue;
            QFile file(work.path() + "/" + entry);
            if (file.open(QIODevice::ReadOnly))
                files[entry.mid(prefix.size())] = file.readAll();
        }
        return files;
    }

    TForm1* form = nullptr;
    korv::scene::Viewer* viewer = nullptr;
    QStringList boxes;
    bool boxAnswer = true; // OK
    int fileDialogs = 0;
    std::optional<QString> fileAnswer;         // the name chosen in the next file dialog
    std::function<void()> whileFileDialogIsUp; // what the test looks at meanwhile
    int programEnds = 0;
    QTemporaryDir install;
    QTemporaryDir work; // the user's own folder for projects and pictures

private:
    korv::FileDialogHandler fileDialogAnswers() {
        return
            [this](korv::FileDialogMode, const korv::FileDialogOptions&) -> std::optional<QString> {
                ++fileDialogs;
                if (whileFileDialogIsUp)
                    whileFileDialogIsUp();
                return fileAnswer;
            };
    }
    // The run folder's pictures and solver, as the installation lays them out.
    void installProgram() {
        const char* runDir = std::getenv("KORV_RUN_DIR");
        ASSERT_NE(runDir, nullptr);
        const QString run = QString::fromLocal8Bit(runDir);
        QDir target(install.path());
        ASSERT_TRUE(target.mkdir("files"));
        ASSERT_TRUE(target.mkdir("images"));
        ASSERT_TRUE(QFile::link(run + "/files/quenoro.exe", install.path() + "/files/quenoro.exe"));
        for (const QString& picture : QDir(run + "/images").entryList(QDir::Files))
            ASSERT_TRUE(
                QFile::copy(run + "/images/" + picture, install.path() + "/images/" + picture));
    }

    korv::MessageBoxHandler previousBoxes;
    korv::FileDialogHandler previousDialogs;
    ProgramEndHandler previousEnd;
};
