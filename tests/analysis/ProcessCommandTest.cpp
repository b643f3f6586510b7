// "Processar" from its tool button: the model check, the save, the analysis type, and a whole run
// with the real solver up to result view.
#include "../project/ProjectFixture.h"
#include "../support/OtherProgramHold.h"

#include "analysis/ExchangeLock.h"
#include "analysis/ProgramEnd.h"
#include "app/AnalysisTypeDialog.h"
#include "app/controls/Panel.h"
#include "scene/DirectLayer.h"
#include "scene/Group.h"
#include "scene/Viewer.h"

#include <QCloseEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <csignal>
#include <functional>

namespace {

const QString NoBars = "Não existem Elementos definitos";
const QString Incomplete =
    "Faltando definição de Material e/ou Seção Transversal para um ou mais Elementos";

struct ProgramEnded {};

// Counts the paints of a whole widget: each one draws every object of the model afresh.
class WholePaints : public QObject {
public:
    explicit WholePaints(QWidget& widget) : widget(widget) { widget.installEventFilter(this); }
    ~WholePaints() override { widget.removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().contains(widget.rect()))
            ++count;
        return false;
    }

private:
    QWidget& widget;
};

// The main window as seen while a run goes on, from inside its waits.
struct Sight {
    bool windowEnabled;
    bool elementNumbers;
    bool nodalLoads;
    bool progressBox;
};

// The program's windows with a start folder of their own ("files" for the solver, "images" with
// the pictures and for the report's snapshot), the end of the program observed, and the analysis
// type dialog answered.
class ProcessCommandTest : public ProjectFixture {
protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        ASSERT_TRUE(start.isValid());
        ASSERT_TRUE(QDir(start.path()).mkdir("files"));
        // The bars take their load pictures from there.
        ASSERT_TRUE(QDir(start.path()).mkdir("images"));
        const QDir pictures(QDir::current().filePath("images"));
        for (const QString& name : pictures.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(pictures.filePath(name), start.path() + "/images/" + name));
        Form1->StartDir = start.path();
        previousEnd = setProgramEndHandler([] { throw ProgramEnded{}; });
    }

    void TearDown() override {
        setProgramEndHandler(previousEnd);
        ProjectFixture::TearDown();
    }

    QString exchange(const QString& name = {}) const { return start.path() + "/files/" + name; }

    // Once the dialog is up: a click on `button`, or Esc when there is none.
    static void answerAnalysisType(QPushButton* button) {
        auto* poll = new QTimer(Form1);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, button] {
            if (!Form9->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                QTest::keyClick(Form9, Qt::Key_Escape);
        });
        poll->start(5);
    }

    // Records what the window shows whenever messages flow during the run.
    void watchTheRun() {
        auto* watch = new QTimer(Form1);
        QObject::connect(watch, &QTimer::timeout, watch, [this] {
            if (Form1->HideCursor)
                sights.append({Form1->isEnabled(), Form1->ENumber->visible(),
                               Form1->NLoad->visible(), Form1->progressText->isVisible()});
        });
        watch->start(1);
    }

    // The View items of the element numbers and the nodal loads unchecked, their layers hidden.
    static void hideTwoLayers() {
        Form1->showBarNumbersItem->trigger();
        Form1->showNodalLoadsItem->trigger();
        ASSERT_FALSE(Form1->ENumber->visible());
        ASSERT_FALSE(Form1->NLoad->visible());
    }

    // The window back in edit view as before the command, the two layers still hidden.
    static void expectEditViewAsBefore() {
        EXPECT_TRUE(Form1->isEnabled());
        EXPECT_EQ(Form1->modes.view, View::Edit);
        EXPECT_TRUE(Form1->processButton->isEnabled());
        EXPECT_FALSE(Form1->HideCursor);
        EXPECT_FALSE(Form1->progressText->isVisible());
        EXPECT_FALSE(Form1->ENumber->visible());
        EXPECT_FALSE(Form1->NLoad->visible());
        EXPECT_TRUE(Form1->Nodes->visible());
        EXPECT_TRUE(Form1->Vinculacao->visible());
    }

    static void process() { QTest::mouseClick(Form1->processButton, Qt::LeftButton); }

    QTemporaryDir start;
    QList<Sight> sights;

private:
    ProgramEndHandler previousEnd;
};

TEST_F(ProcessCommandTest, ARefusedModelIsNeitherSavedNorRun) {
    const struct {
        const char* model;
        std::function<void()> build;
        QString message;
    } cases[] = {
        {"no bars", [] {}, NoBars},
        {"a bar without section",
         [] {
             portalFrame();
             (*ElementList)[2]->RWSec.clear();
         },
         Incomplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        boxes.clear();
        c.build();
        Form1->ProjectDir = folder.path() + "/";
        Form1->ProjectName = "ponte";
        Form1->analysisType = AnalysisType::NonLinear;
        process();
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxTexts(korv::MessageKind::Plain), QStringList{c.message});
        EXPECT_EQ(Form1->ErrorText, c.message);
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "nothing saved";
        EXPECT_EQ(Form1->analysisType, AnalysisType::NonLinear) << "no analysis type asked";
        EXPECT_TRUE(Form1->isEnabled());
        EXPECT_EQ(Form1->modes.view, View::Edit);
    }
}

TEST_F(ProcessCommandTest, AnUnnamedProjectWhoseSaveIsCancelledEndsSilently) {
    portalFrame();
    hideTwoLayers();
    Form1->analysisType = AnalysisType::NonLinear;
    Form1->Report.append("anterior\r");
    process();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].mode, korv::FileDialogMode::Save);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(Form1->ProjectName, "");
    EXPECT_EQ(Form1->analysisType, AnalysisType::NonLinear) << "no analysis type asked";
    EXPECT_EQ(Form1->Report.entries(), QStringList{"anterior\r"});
    expectEditViewAsBefore();
}

TEST_F(ProcessCommandTest, AFactorOfLettersEndsTheRunWithTheWindowAsBefore) {
    portalFrame();
    hideTwoLayers();
    SetFactor(Form1->loadCases, 1, 2, "abc");
    choose("ponte.lib");
    Form1->analysisType = AnalysisType::NonLinear;
    answerAnalysisType(nullptr);
    process();
    EXPECT_EQ(boxTexts(korv::MessageKind::Error),
              QStringList{"'abc' is not a valid floating point value"});
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(Form1->analysisType, AnalysisType::Linear)
        << "a dialog closed without a choice means linear";
    EXPECT_TRUE(QFile::exists(path("ponte_e.lib"))) << "the project was saved first";
    expectEditViewAsBefore();
}

TEST_F(ProcessCommandTest, APortalFrameRunWithTheRealSolverEndsInResultView) {
    ASSERT_TRUE(QFile::link(QUENORO_EXE, exchange("quenoro.exe")));
    // Two cases and one combination whose reactions balance the loads: the roof load of case
    // 1 (8 per unit on the 4 wide beam) and the wind of case 2 (12.5 at the top of a column).
    portalFrame();
    (*MaterialList)[0]->RWWeight = 0;
    SetFactor(Form1->loadCases, 1, 0, "0");
    hideTwoLayers();
    choose("portico.lib");
    answerAnalysisType(Form9->linearButton);
    watchTheRun();
    process();
    // The result view is drawn once, however many redraws its parts ask for.
    const WholePaints paints(*Form1->GLSceneViewer);
    QTest::qWait(100);
    EXPECT_EQ(paints.count, 1);

    ASSERT_TRUE(boxes.isEmpty()) << boxes.value(0).text.toStdString();
    EXPECT_EQ(Form1->modes.view, View::Results);
    EXPECT_FALSE(Form1->processButton->isEnabled());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_FALSE(Form1->HideCursor);
    EXPECT_FALSE(Form1->progressText->isVisible());
    EXPECT_FALSE(Form1->ENumber->visible());
    EXPECT_FALSE(Form1->NLoad->visible());
    EXPECT_TRUE(Form1->Elements->visible());
    EXPECT_EQ(Form1->analysisType, AnalysisType::Linear);
    EXPECT_EQ(Form1->ProjectName, "portico");
    EXPECT_TRUE(QFile::exists(path("portico_n.lib")));
    QStringList left = QDir(exchange()).entryList(QDir::Files);
    left.removeAll("quenoro.exe");
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();

    // While the solver ran, every layer and the progress box were shown and the window took no
    // input.
    ASSERT_FALSE(sights.isEmpty());
    for (const Sight& sight : sights) {
        EXPECT_FALSE(sight.windowEnabled);
        EXPECT_TRUE(sight.progressBox);
        EXPECT_TRUE(sight.elementNumbers);
        EXPECT_TRUE(sight.nodalLoads);
    }

    const ResultStore& store = Form1->Results;
    ASSERT_EQ(store.BasicEffortAlong.size(), 3u);
    ASSERT_EQ(store.CombEffortAlong.size(), 3u);
    for (int bar = 0; bar < 3; ++bar) {
        EXPECT_EQ(store.BasicEffortAlong[bar].size(), 2u);
        EXPECT_EQ(store.BasicDispAlong[bar].size(), 2u);
        EXPECT_GE(store.CombEffortAlong[bar].size(), 1u);
        EXPECT_GT(store.CombEffortAlong[bar][0].size(), 1u);
    }
    double rx[3] = {}, ry[3] = {}; // case 1, case 2, the combination
    for (const ResultRows& node : store.BasicReactions)
        for (int k = 0; k < 2; ++k) {
            rx[k] += node[k][0];
            ry[k] += node[k][1];
        }
    for (const ResultRows& node : store.CombReactions) {
        rx[2] += node[0][0];
        ry[2] += node[0][1];
    }
    EXPECT_NEAR(rx[0], 0, 1e-6);
    EXPECT_NEAR(ry[0], 32, 1e-6);
    EXPECT_NEAR(rx[1], -12.5, 1e-6);
    EXPECT_NEAR(ry[1], 0, 1e-6);
    EXPECT_NEAR(rx[2], -0.6 * 12.5, 1e-6);
    EXPECT_NEAR(ry[2], 1.4 * 32, 1e-6);

    const QStringList& report = Form1->Report.entries();
    EXPECT_TRUE(report.contains("Permanente\r")) << report.join("\n").toStdString();
}

// A portal frame without supports is a mechanism: the real solver refuses it, and the user reads
// why, with the numbers of the drawing, back in edit view with the model as it was.
TEST_F(ProcessCommandTest, AModelTheSolverRefusesComesBackToEditViewWithTheReason) {
    ASSERT_TRUE(QFile::link(QUENORO_EXE, exchange("quenoro.exe")));
    portalFrame();
    // Stored numbers with gaps and out of order, as after deletions: the drawing shows the nodes
    // as 1 to 4 and the bars as 1 to 3 all the same.
    const qint32 nodeNumbers[] = {900, 11, 4000, 12};
    QHash<qint32, qint32> renumbered;
    for (int i = 0; i < NodeList->Count(); ++i) {
        TNode* node = (*NodeList)[i];
        renumbered[node->RWIndex] = nodeNumbers[i];
        node->RWIndex = nodeNumbers[i];
        node->RWUX = node->RWUY = node->RWRotZ = 0;
    }
    for (TElement* bar : *ElementList) {
        bar->RWIndex += 50;
        bar->RWNodeI = renumbered[bar->RWNodeI];
        bar->RWNodeF = renumbered[bar->RWNodeF];
    }
    hideTwoLayers();
    choose("solta.lib");
    answerAnalysisType(Form9->linearButton);
    process();

    const QStringList errors = boxTexts(korv::MessageKind::Error);
    ASSERT_EQ(errors.size(), 1);
    const QString prefix =
        "Carregamento Básico 1: A estrutura é hipostática (mecanismo), livre em: ";
    EXPECT_TRUE(errors[0].startsWith(prefix)) << errors[0].toStdString();
    static const QRegularExpression named("(nó|elemento) ([0-9]+)");
    int namedItems = 0;
    for (const QRegularExpressionMatch& match : named.globalMatch(errors[0])) {
        const int number = match.captured(2).toInt();
        const int shown = match.captured(1) == "nó" ? NodeList->Count() : ElementList->Count();
        EXPECT_TRUE(number >= 1 && number <= shown) << errors[0].toStdString();
        ++namedItems;
    }
    EXPECT_GE(namedItems, 1) << errors[0].toStdString();
    expectEditViewAsBefore();
    EXPECT_EQ(NodeList->Count(), 4);
    EXPECT_EQ(ElementList->Count(), 3);
    EXPECT_EQ((*NodeList)[0]->RWIndex, 900);
    QStringList left = QDir(exchange()).entryList(QDir::Files);
    left.removeAll("quenoro.exe");
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

// Another program started from the same folder holds the exchange folder for its run: this one is
// told so and stays in edit view, its solver not started and the other run's files left alone.
TEST_F(ProcessCommandTest, AnotherProgramsRunInTheFolderIsToldAndNothingRuns) {
    QFile script(exchange("quenoro.exe"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch ../ran\necho recusado >&2\nexit 1\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    QFile othersInput(exchange("default.lib"));
    ASSERT_TRUE(othersInput.open(QIODevice::WriteOnly));
    othersInput.write("do outro programa\n");
    othersInput.close();
    const OtherProgramHold other(ExchangeLock::fileName(exchange().chopped(1)));
    ASSERT_TRUE(other.isHeld());

    portalFrame();
    hideTwoLayers();
    choose("portico.lib");
    answerAnalysisType(Form9->linearButton);
    Form1->Report.append("anterior\r");
    process();
    EXPECT_EQ(boxTexts(korv::MessageKind::Error),
              QStringList{"Outro programa está processando um modelo na pasta " +
                          exchange().chopped(1) +
                          ".\rAguarde o fim desse processamento e tente de novo."});
    EXPECT_EQ(boxes.size(), 1);
    expectEditViewAsBefore();
    EXPECT_FALSE(QFile::exists(start.path() + "/ran")) << "a solver was started";
    ASSERT_TRUE(othersInput.open(QIODevice::ReadOnly));
    EXPECT_EQ(othersInput.readAll(), "do outro programa\n");
    EXPECT_EQ(Form1->Report.entries(), QStringList{"anterior\r"});
    EXPECT_TRUE(QFile::exists(ExchangeLock::fileName(exchange().chopped(1))));
}

// A command whose runs could not start has no results to show: it ends in edit view, after one
// message per run.
TEST_F(ProcessCommandTest, ACommandWithoutResultsEndsInEditView) {
    portalFrame();
    hideTwoLayers();
    choose("portico.lib");
    answerAnalysisType(Form9->linearButton);
    process();
    EXPECT_EQ(boxTexts(korv::MessageKind::Plain),
              QStringList(3, "Erro ao iniciar o programa de processamento!"));
    EXPECT_EQ(boxes.size(), 3);
    expectEditViewAsBefore();
    EXPECT_FALSE(Form1->legend->isVisible());
}

// Closing the window during a run, and agreeing to stop it, ends the program cleanly: no solver
// left running, no exchange file left, the window closed.
TEST_F(ProcessCommandTest, ClosingTheWindowDuringARunStopsTheSolverAndCloses) {
    QFile script(exchange("quenoro.exe"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho $$ > ../pid.new\nmv ../pid.new ../pid\nexec sleep 600\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    portalFrame();
    choose("portico.lib");
    answerAnalysisType(Form9->linearButton);
    const QString pidFile = start.path() + "/pid";
    auto* closeBox = new QTimer(Form1);
    QObject::connect(closeBox, &QTimer::timeout, closeBox, [closeBox, pidFile] {
        if (!QFile::exists(pidFile))
            return;
        closeBox->stop();
        QCloseEvent close;
        QCoreApplication::sendEvent(Form1->windowHandle(), &close);
    });
    closeBox->start(10);
    process();
    delete closeBox;

    EXPECT_EQ(boxTexts(korv::MessageKind::Confirmation),
              QStringList{"Interromper o processamento e encerrar o programa?"});
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form1->HideCursor);
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    EXPECT_NE(::kill(pid.readAll().trimmed().toInt(), 0), 0) << "the solver is gone";
    QStringList left = QDir(exchange()).entryList(QDir::Files);
    left.removeAll("quenoro.exe");
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

} // namespace
