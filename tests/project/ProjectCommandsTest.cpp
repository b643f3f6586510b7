// New, Open, Save and Save as from the menu and the tool bar, on real files.
#include "ProjectFixture.h"

#include "../editing/QStringPrinter.h"
#include "../platform/FullDisk.h"
#include "../support/OrdinaryUser.h"

#include "app/AnalysisTypeDialog.h"
#include "app/BasicLoadCasesDialog.h"
#include "app/CombinationsDialog.h"
#include "app/controls/Panel.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/StringGrid.h"
#include "model/ListFiles.h"
#include "platform/ErrorHandler.h"
#include "platform/FileBatch.h"
#include "scene/Group.h"
#include "scene/Viewer.h"

#include <QDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <set>

namespace {

class ProjectCommandsTest : public ProjectFixture {
protected:
    // Goes through the tool-bar button as a real mouse click, unlike the menu items, which the
    // tests fire with trigger().
    static void click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // QDir::Files leaves directories out, so a directory made to block a file name does not appear
    // in this listing.
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files); }

    // Sorted by name so the list can be compared with filesInFolder's listing; two families joined
    // with + stay in order only when every name of the first sorts before the second, as ponte
    // before viga.
    static QStringList family(const QString& name) {
        QStringList names;
        for (const QString& suffix : FamilySuffixes)
            names.append(name + suffix);
        names.sort();
        return names;
    }

    // Only Error boxes count; confirmations and information boxes recorded in `boxes` are left
    // out, so an empty result means no failure was shown.
    QStringList errors() const {
        QStringList texts;
        for (const Box& box : boxes)
            if (box.kind == korv::MessageKind::Error)
                texts.append(box.text);
        return texts;
    }

    // The portal frame saved as `name`, then the program as after New.
    void savedPortalFrame(const QString& name) {
        portalFrame();
        choose(name + ".lib");
        Form1->saveAsItem->trigger();
        // An ASSERT inside a void helper returns only from this helper, so the calling test goes
        // on after a missing file, though the failure is recorded.
        for (const QString& file : family(name))
            ASSERT_TRUE(QFile::exists(path(file))) << file.toStdString();
        // New clears the model; the boxes and dialogs of the save are then dropped, so each test
        // counts only its own.
        Form1->newProject();
        boxes.clear();
        dialogs.clear();
    }

    // Results of an earlier model in every array of the store, extremes included.
    static void holdResults() {
        // Any non-empty contents serve here: three entries of one row {2.0} per table and one row
        // of nine 5.0 per extremes array, so resultsEmpty can tell whether a command cleared the
        // store.
        ResultStore& store = Form1->Results;
        for (ResultTable* table :
             {&store.BasicDispAlong, &store.BasicEffortAlong, &store.BasicReactions,
              &store.CombDispAlong, &store.CombEffortAlong, &store.CombReactions})
            table->assign(3, ResultRows(1, {2.0}));
        for (ResultRows* rows :
             {&store.BasicEffortExt, &store.BasicDispExt, &store.CombEffortExt, &store.CombDispExt})
            rows->assign(1, std::vector<double>(9, 5.0));
    }
    static bool resultsEmpty() {
        const ResultStore& store = Form1->Results;
        // True only when all ten arrays that holdResults fills are empty.
        return store.BasicDispAlong.empty() && store.BasicEffortAlong.empty() &&
               store.BasicReactions.empty() && store.BasicEffortExt.empty() &&
               store.BasicDispExt.empty() && store.CombDispAlong.empty() &&
               store.CombEffortAlong.empty() && store.CombReactions.empty() &&
               store.CombEffortExt.empty() && store.CombDispExt.empty();
    }

    // The nine files of the project `name`, in the order of the family.
    QList<QByteArray> familyBytes(const QString& name) const {
        QList<QByteArray> files;
        // Entry i belongs to FamilySuffixes[i], which lets filesChanged and the index-based loops
        // line files up.
        for (const QString& suffix : FamilySuffixes)
            files.append(bytes(path(name + suffix)));
        return files;
    }

    // The suffixes of the files of the project `name` whose bytes are not those of `before`.
    QStringList filesChanged(const QString& name, const QList<QByteArray>& before) const {
        // `before` must hold one entry per suffix in the same order; the result keeps family order
        // and is empty when every file matches.
        const QList<QByteArray> now = familyBytes(name);
        QStringList changed;
        for (int i = 0; i < FamilySuffixes.size(); ++i)
            if (now[i] != before[i])
                changed.append(FamilySuffixes[i]);
        return changed;
    }

    // What the user is told when the file `suffix` of the project `name` may not be replaced.
    QString cannotCreate(const QString& name, const QString& suffix) const {
        // The wording depends on the file: .lib gives the access message with an Arquivo line,
        // _cb.lib the write message, and any other suffix the create message. For example,
        // ("ponte", "_n.lib") gives "Cannot create file " followed by the folder path and
        // ponte_n.lib.
        const QString fileName = path(name + suffix);
        if (suffix == ".lib")
            return "File access denied\rArquivo: " + fileName;
        if (suffix == "_cb.lib")
            return "Unable to write to " + fileName;
        return "Cannot create file " + fileName;
    }

    // The view state that New resets and that Open sets by zooming to the model.
    static QVector3D pan() { return Form1->DirectGroup->position(); }
    static float sceneScale() { return Form1->GLSceneViewer->camera().SceneScale; }
};

TEST_F(ProjectCommandsTest, NewAsksEveryTimeAndCancelKeepsEverything) {
    Form1->ProjectDir = path("");
    Form1->ProjectName = "ponte";
    // answer = false declines each confirmation, so neither New may go on; the tool-bar New on the
    // still empty model must ask too.
    answer = false;
    click(Form1->newButton);
    portalFrame();
    Form1->newItem->trigger();
    EXPECT_EQ(boxCount(korv::MessageKind::Confirmation), 2) << "also on an empty model";
    // boxes.value(0) yields an empty Box rather than failing when no box was recorded.
    EXPECT_EQ(boxes.value(0).text, LoseUnsavedData);
    EXPECT_EQ(Form1->ProjectName, "ponte");
    EXPECT_EQ(ElementList->Count(), 3);
    EXPECT_EQ(MaterialList->Count(), 1);
    EXPECT_EQ(Form1->loadCases.caseCount(), 2);
    EXPECT_EQ(Form1->projectHeading.project, "Galpão");
}

TEST_F(ProjectCommandsTest, NewEmptiesTheProjectAndItsResultsAndKeepsCountersAndReport) {
    // Every piece of state is first moved away from its default, so each expectation below shows
    // whether New cleared it or kept it.
    portalFrame();
    Form1->ProjectDir = path("");
    Form1->ProjectName = "ponte";
    Form1->DirectGroup->setPosition(5, 2, 0);
    Form1->GLSceneViewer->setSceneScale(3.5f);
    Form1->ZoomStep = 0.7;
    holdResults();
    Form1->Report.append("Relatório\r");
    Form1->analysisType = AnalysisType::NonLinear;
    Form1->dxfImportLocked = true;
    Form1->importDxfButton->setEnabled(false);
    Form1->importDxfItem->setEnabled(false);
    // Five combinations and one changed factor, so the table after New, with one combination and
    // every factor 1, shows the reset.
    SetCombinationCount(Form1->loadCases, 5);
    SetFactor(Form1->loadCases, 4, 3, "2.5");

    click(Form1->newButton);

    EXPECT_EQ(NodeList->Count() + ElementList->Count() + MaterialList->Count() +
                  SectionList->Count() + CLoadList->Count() + DLoadList->Count() +
                  TempList->Count(),
              0);
    EXPECT_EQ(Form1->Nodes->childCount() + Form1->Elements->childCount(), 0);
    EXPECT_EQ(Form1->ProjectDir, "");
    EXPECT_EQ(Form1->ProjectName, "");
    EXPECT_EQ(pan(), QVector3D(0, 0, 0));
    EXPECT_EQ(sceneScale(), 1.0f);
    // New keeps ZoomStep, the report and the analysis type, while it resets pan and scale.
    EXPECT_EQ(Form1->ZoomStep, 0.7);
    EXPECT_TRUE(resultsEmpty());
    EXPECT_EQ(Form1->Report.entries(), QStringList{"Relatório\r"});
    EXPECT_EQ(Form1->analysisType, AnalysisType::NonLinear);
    EXPECT_FALSE(Form1->dxfImportLocked);
    EXPECT_TRUE(Form1->importDxfButton->isEnabled());
    EXPECT_TRUE(Form1->importDxfItem->isEnabled());

    // After New the combination table shows one combination: two rows, with 1 in every one of
    // TForm5::Columns columns of row 1 and Peso Próprio in the first cell of row 0.
    Form1->combinationTableItem->trigger();
    const TStringGrid& combinations = *Form5->factorGrid;
    EXPECT_EQ(Form5->combinationCount->value(), 1);
    ASSERT_EQ(combinations.RowCount(), 2);
    for (int col = 0; col < TForm5::Columns; ++col)
        EXPECT_EQ(combinations.Cells(col, 1), "1") << col;
    EXPECT_EQ(combinations.Cells(0, 0), "Peso Próprio");
    Form5->reject();
    Form1->basicLoadCaseTableItem->trigger();
    const TStringGrid& cases = *Form6->caseGrid;
    // The basic-case grid still lists a default name for each of the LoadCases::BasicCases rows,
    // with an empty second column, even though caseCount is 0 after New.
    for (int row = 0; row < LoadCases::BasicCases; ++row) {
        EXPECT_EQ(cases.Cells(0, row), "Carregamento Básico " + QString::number(row + 1));
        EXPECT_EQ(cases.Cells(1, row), "");
    }
    Form6->reject();
    EXPECT_EQ(Form1->loadCases.caseCount(), 0);
    EXPECT_EQ(Form1->projectHeading.project, "");
    EXPECT_EQ(Form1->projectHeading.person, "");

    // Numbering goes on from the numbers issued before.
    drawBar(0, 0, 1, 0);
    // portalFrame issued elements 1–3 and nodes 1–4, and New does not reset the counters, so the
    // new bar is element 4 and its first node is 5.
    EXPECT_EQ((*ElementList)[0]->RWIndex, 4);
    EXPECT_EQ((*NodeList)[0]->RWIndex, 5);
}

TEST_F(ProjectCommandsTest, OpenAsksOnlyWhenAModelListHoldsSomething) {
    // Tables and project data alone are no model.
    SetCaseName(Form1->loadCases, 1, "Permanente");
    Form1->projectHeading.project = "Galpão";
    // Nothing is in a model list, so there is no question, and no file was chosen, so the dialog
    // ends like Cancel and the heading must stay.
    click(Form1->openButton);
    EXPECT_EQ(boxCount(korv::MessageKind::Confirmation), 0);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].mode, korv::FileDialogMode::Open);
    EXPECT_EQ(dialogs[0].filter, "Arquivo|*.lib");
    EXPECT_EQ(dialogs[0].defaultSuffix, "");
    EXPECT_EQ(Form1->projectHeading.project, "Galpão") << "Cancel in the dialog changes nothing";

    // One temperature load is enough to make the model non-empty and bring the question back;
    // declining it must stop before any dialog opens.
    auto* heat = new TTemp;
    heat->SetData("Sol", 10, 30, 1);
    TempList->Add(heat);
    answer = false;
    Form1->openItem->trigger();
    EXPECT_EQ(boxCount(korv::MessageKind::Confirmation), 1);
    EXPECT_EQ(boxes.value(0).text, LoseUnsavedData);
    EXPECT_EQ(dialogs.size(), 1) << "no dialog after Cancel";
    EXPECT_EQ(TempList->Count(), 1);
    EXPECT_EQ(Form1->ProjectName, "");
}

TEST_F(ProjectCommandsTest, NewAndOpenReturnToEditView) {
    savedPortalFrame("ponte");
    const struct {
        const char* command;
        QToolButton* button;
    } commands[] = {{"New", Form1->newButton}, {"Open", Form1->openButton}};
    choose("ponte.lib");
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        // Each round starts in the results view; the button must then bring back the edit view,
        // with processing and the column panel enabled and the edit-structure button hidden.
        ASSERT_TRUE(korv::runCommand([] { Form1->ResultMode(); }));
        ASSERT_EQ(Form1->modes.view, View::Results);
        click(c.button);
        EXPECT_EQ(Form1->modes.view, View::Edit);
        EXPECT_TRUE(Form1->processButton->isEnabled());
        EXPECT_TRUE(Form1->panelColumn->isEnabled());
        EXPECT_FALSE(Form1->editStructureButton->isVisibleTo(Form1));
    }
    EXPECT_TRUE(errors().isEmpty());
    // Three elements show that the Open round loaded ponte rather than only changing the view.
    EXPECT_EQ(ElementList->Count(), 3) << "the project was opened";
}

TEST_F(ProjectCommandsTest, SaveAsksForANameOnlyWhileTheProjectHasNone) {
    portalFrame();
    // Unnamed project: Save opens a Save-mode dialog, and with no file chosen nothing is written
    // and the name stays empty.
    click(Form1->saveButton);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].mode, korv::FileDialogMode::Save);
    EXPECT_EQ(dialogs[0].filter, "Arquivo |*.lib");
    EXPECT_EQ(dialogs[0].defaultSuffix, "");
    EXPECT_TRUE(filesInFolder().isEmpty()) << "Cancel writes nothing";
    EXPECT_EQ(Form1->ProjectName, "");

    // A name typed without an extension gives the same family.
    choose("ponte");
    click(Form1->saveButton);
    EXPECT_EQ(filesInFolder(), family("ponte"));
    EXPECT_EQ(Form1->ProjectDir, folder.path() + "/");
    EXPECT_EQ(Form1->ProjectName, "ponte");

    // Named: straight to the files.
    Form1->projectHeading.project = "Galpão 2";
    Form1->saveItem->trigger();
    EXPECT_EQ(dialogs.size(), 2);
    // The heading goes into the _cb.lib file as a Modelo line in Windows-1252, with ã as byte 0xE3
    // and CR LF at the end.
    EXPECT_TRUE(bytes(path("ponte_cb.lib")).contains("Modelo=Galp\xe3o 2\r\n"));

    // "Salvar como" always asks.
    choose("viga.final.lib");
    // Save as takes the name up to the first dot, so viga.final.lib makes the project viga, and
    // both families stay in the folder.
    Form1->saveAsItem->trigger();
    EXPECT_EQ(dialogs.size(), 3);
    EXPECT_EQ(Form1->ProjectName, "viga");
    // The joined list equals the sorted listing only because every ponte name sorts before every
    // viga name.
    EXPECT_EQ(filesInFolder(), family("ponte") + family("viga"));
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(ProjectCommandsTest, OpenReadsBackWhatSaveWroteByteForByte) {
    savedPortalFrame("portico");
    // Something to be replaced, and counters below the numbers in the files.
    drawBar(10, 10, 12, 10);
    Form1->NodeCounter = 0;
    Form1->ElementCounter = 0;
    // Results of an earlier run, so the check below can see Open empty the store.
    holdResults();

    choose("portico.lib");
    click(Form1->openButton);
    ASSERT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
    // One confirmation, caused by the bar drawn into the model before Open.
    EXPECT_EQ(boxCount(korv::MessageKind::Confirmation), 1);

    ASSERT_EQ(NodeList->Count(), 4);
    ASSERT_EQ(ElementList->Count(), 3);
    EXPECT_EQ(Form1->Nodes->childCount(), 4);
    EXPECT_EQ(Form1->Elements->childCount(), 3);
    // The counters come from the files (4 nodes, 3 elements), not from the 0 set above.
    EXPECT_EQ(Form1->NodeCounter, 4);
    EXPECT_EQ(Form1->ElementCounter, 3);
    const TNode& top = *(*NodeList)[1];
    EXPECT_EQ(top.position(), QVector3D(0, 3, 0));
    EXPECT_EQ(top.RWFList, QStringList{"Vento"});
    EXPECT_EQ(top.RWRecUX, 0.25);
    EXPECT_EQ((*NodeList)[3]->RestraintCode(), 111);
    const TElement& beam = *(*ElementList)[1];
    EXPECT_EQ(beam.RWNodeI, 2);
    EXPECT_EQ(beam.RWNodeF, 3);
    EXPECT_EQ(beam.RWMat, "Aço");
    EXPECT_EQ(beam.RWLGlobal, QStringList{"Telhado"});
    EXPECT_EQ(beam.RWLTemp, QStringList{"Sol"});
    EXPECT_EQ((*ElementList)[2]->RWRotI, 1);
    ASSERT_EQ(MaterialList->Count(), 1);
    EXPECT_EQ((*MaterialList)[0]->RWYoung, 2.05e8);
    ASSERT_EQ(DLoadList->Count(), 1);
    EXPECT_EQ((*DLoadList)[0]->RWQ22, -8.0);
    EXPECT_EQ(Form1->loadCases.caseCount(), 2);
    EXPECT_EQ(Form1->loadCases.caseNames()[1], "Vento");
    EXPECT_EQ(Form1->loadCases.combinations()[0][1], "1.4");
    EXPECT_EQ(Form1->projectHeading.person, "Engenharia");

    // Zoomed to the whole frame, every result of the earlier model gone.
    EXPECT_EQ(pan(), QVector3D(-2, -1.5, 0));
    // Open zooms to fit the frame, so pan and scale leave their New values.
    EXPECT_NE(sceneScale(), 1.0f);
    EXPECT_TRUE(resultsEmpty());
    EXPECT_EQ(Form1->ProjectName, "portico");

    // Saving the opened project under a new name must reproduce every file of portico byte for
    // byte, which closes the round trip.
    choose("copia.lib");
    Form1->saveAsItem->trigger();
    for (const QString& suffix : FamilySuffixes)
        EXPECT_EQ(bytes(path("copia" + suffix)), bytes(path("portico" + suffix)))
            << suffix.toStdString();
}

TEST_F(ProjectCommandsTest, OpenRefusesTheOtherFilesOfTheFamily) {
    savedPortalFrame("ponte");
    // Bytes of the family before the refused Opens, compared at the end to show that the unnamed
    // Save wrote nothing over them.
    QList<QByteArray> before;
    for (const QString& suffix : FamilySuffixes)
        before.append(bytes(path("ponte" + suffix)));
    drawBar(10, 10, 12, 10);
    // A picture of the drawn model; each refused Open must leave the scene drawing the same image.
    const QImage picture = Form1->GLSceneViewer->snapshot();

    // mid(1) skips the first suffix; opening any of the other eight files must be refused with a
    // message that points to ponte.lib instead.
    for (const QString& suffix : FamilySuffixes.mid(1)) {
        SCOPED_TRACE(suffix.toStdString());
        boxes.clear();
        choose("ponte" + suffix);
        Form1->openItem->trigger();
        EXPECT_EQ(errors(), QStringList{"O arquivo " + path("ponte" + suffix) +
                                        " é um dos arquivos do projeto ponte.\rPara abrir o "
                                        "projeto, escolha o arquivo " +
                                        path("ponte.lib") + "."});
        EXPECT_EQ(Form1->ProjectName, "");
        EXPECT_EQ(ElementList->Count(), 1) << "the model is the one drawn";
        EXPECT_EQ(Form1->GLSceneViewer->snapshot(), picture);
    }
    // Still unnamed, so "Salvar" asks for a name instead of writing over the family.
    chosen.reset();
    // chosen was reset, so the Save dialog gets no file, Save must not write, and every file of
    // the family keeps its bytes.
    Form1->saveItem->trigger();
    for (int i = 0; i < FamilySuffixes.size(); ++i)
        EXPECT_EQ(bytes(path("ponte" + FamilySuffixes[i])), before[i]);

    // A project whose name only ends like a family file opens when no other project owns it.
    choose("viga_n.lib");
    // viga_n ends like a node file name, but no project viga is in the folder, so it is saved and
    // opened as a project of its own.
    Form1->saveAsItem->trigger();
    Form1->newProject();
    boxes.clear();
    // choose() still holds viga_n.lib, so this Open reads the project just saved.
    Form1->openItem->trigger();
    EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
    EXPECT_EQ(Form1->ProjectName, "viga_n");
    EXPECT_EQ(ElementList->Count(), 1);
}

// Whatever spoils the project being opened, the program stays as it was: the same model, the same
// tables, the same name and the same picture, and the next "Salvar" writes the old project.
TEST_F(ProjectCommandsTest, AFailedOpenLeavesTheProgramAsItWas) {
    // Writes content over a file of the folder; its ASSERT returns only from the lambda.
    const auto put = [this](const QString& name, const QByteArray& content) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // The portal frame with a damaged node written into the family's node file.
    const auto damagedNode = [this](const QString& name) {
        // NodeCounter 0 restarts node numbering for the frame. List index 2 is what the message
        // calls node 3, and its RWUY of 0x7fffffff reads back as restriction 2147483647.
        Form1->NodeCounter = 0;
        portalFrame();
        (*NodeList)[2]->RWUY = 0x7fffffff;
        // Only the node file is replaced; the other files stay as savedPortalFrame wrote them.
        SaveListToFile(*NodeList, path(name + "_n.lib"));
        Form1->newProject();
    };
    // Each case names a project, spoils it after it has been saved, and gives the one error that
    // Open must show; %1 is replaced at the check by the folder path with a trailing slash.
    const struct {
        QString name;
        std::function<void(const QString&)> spoil;
        QString message;
    } cases[] = {
        {"sem_barras", [](const QString& n) { QFile::remove(n + "_e.lib"); },
         "Cannot open file %1sem_barras_e.lib"},
        {"sem_materiais", [](const QString& n) { QFile::remove(n + "_m.lib"); },
         "Cannot open file %1sem_materiais_m.lib"},
        {"sem_nos", [&](const QString&) { put("sem_nos_n.lib", QByteArray("TPF0\x01\x00", 6)); },
         "List index out of bounds (-1)\rArquivo: %1sem_nos_e.lib"},
        {"trocado",
         [&](const QString&) {
             put("trocado_n.lib", QByteArray::fromHex("545046300106055454656d7000"));
         },
         "Class TTemp found where TNode was expected\rArquivo: %1trocado_n.lib"},
        {"cortado", [&](const QString& n) { put("cortado_e.lib", bytes(n + "_e.lib").chopped(9)); },
         "Stream read error\rArquivo: %1cortado_e.lib"},
        {"restricao", [&](const QString&) { damagedNode("restricao"); },
         "O arquivo %1restricao_n.lib está danificado: o nó 3 tem a restrição 2147483647 (vale "
         "0 ou 1)."},
        {"tabela", [&](const QString&) { put("tabela.lib", "um\r\n"); },
         "Invalid numeric input\rArquivo: %1tabela.lib"},
        {"casos",
         [&](const QString&) { put("casos_cb.lib", "[Carregamentos B\xe1sicos]\r\nTag=99\r\n"); },
         "O arquivo %1casos_cb.lib tem 99 carregamentos básicos; o número de carregamentos "
         "básicos vai de 0 a 20."},
        {"ilegivel",
         [](const QString& n) {
             // A directory takes the place of the _cb.lib file, so a file of that name exists but
             // cannot be opened.
             QFile::remove(n + "_cb.lib");
             QDir().mkdir(n + "_cb.lib");
         },
         "Cannot open file %1ilegivel_cb.lib"},
    };
    // Every spoiled project is saved and spoiled first; savedPortalFrame ends with New, so the
    // model built below is the only one in memory.
    for (const auto& c : cases) {
        savedPortalFrame(c.name);
        c.spoil(path(c.name));
    }

    // The program as a user left it: a project of its own, with results of a run.
    drawBar(10, 10, 12, 10);
    drawBar(12, 10, 12, 14);
    // A material of its own, so the check can tell the old material list from one read from a
    // spoiled project.
    auto* old = new TMaterial;
    old->SetData("Velho", 1, 1, 1);
    MaterialList->Add(old);
    Form1->projectHeading.project = "Antigo";
    SetFactor(Form1->loadCases, 1, 2, "0.7");
    Form1->loadCases.setCaseCount(1);
    choose("atual.lib");
    Form1->saveAsItem->trigger();
    Form1->zoomAll();
    // Results of a run, which a successful Open would have emptied.
    Form1->CombDispAlong.assign(3, ResultRows(1, {1.0}));
    const QImage picture = Form1->GLSceneViewer->snapshot();
    // Pointers, not copies: each Open must leave the very same node and element objects in the
    // lists.
    const QList<TNode*> nodes(NodeList->begin(), NodeList->end());
    const QList<TElement*> bars(ElementList->begin(), ElementList->end());
    const QVector3D panBefore = pan();
    const float scaleBefore = sceneScale();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        boxes.clear();
        choose(c.name + ".lib");
        Form1->openItem->trigger();
        EXPECT_EQ(errors(), QStringList{QString(c.message).replace("%1", folder.path() + "/")});
        EXPECT_EQ(Form1->ProjectName, "atual");
        EXPECT_EQ(QList<TNode*>(NodeList->begin(), NodeList->end()), nodes);
        EXPECT_EQ(QList<TElement*>(ElementList->begin(), ElementList->end()), bars);
        EXPECT_EQ(Form1->Nodes->childCount(), 3);
        EXPECT_EQ(Form1->Elements->childCount(), 2);
        EXPECT_EQ(Form1->Vinculacao->childCount(), 27);
        ASSERT_EQ(MaterialList->Count(), 1);
        EXPECT_EQ((*MaterialList)[0]->RWName, "Velho");
        EXPECT_EQ(SectionList->Count() + TempList->Count(), 0);
        EXPECT_EQ(Form1->projectHeading.project, "Antigo");
        EXPECT_EQ(Form1->loadCases.combinations()[0][2], "0.7");
        EXPECT_EQ(Form1->loadCases.caseCount(), 1);
        EXPECT_EQ(Form1->loadCases.caseNames()[0], "");
        EXPECT_EQ(pan(), panBefore);
        EXPECT_EQ(sceneScale(), scaleBefore);
        EXPECT_EQ(Form1->GLSceneViewer->snapshot(), picture);
        EXPECT_EQ(Form1->CombDispAlong.size(), 3u) << "not emptied";
    }

    // Save after all the failed Opens writes the project atual, whose name Open left in place; the
    // node file comes out the same because the model did not change.
    const QByteArray oldNodes = bytes(path("atual_n.lib"));
    Form1->saveItem->trigger();
    EXPECT_EQ(bytes(path("atual_n.lib")), oldNodes);
    // The element file of restricao still starts with TPF0, which shows that the damaged project
    // was left alone.
    EXPECT_EQ(bytes(path("restricao_e.lib")).left(4), "TPF0") << "the damaged project is intact";
}

TEST_F(ProjectCommandsTest, AFailedSaveChangesNoFile) {
    portalFrame();
    // A subfolder that does not exist: the main .lib file fails first with the access message, yet
    // the project takes the chosen folder and name.
    choose("falta/ponte.lib");
    Form1->saveItem->trigger();
    EXPECT_EQ(errors(), QStringList{"File access denied\rArquivo: " + path("falta/ponte.lib")});
    EXPECT_EQ(Form1->ProjectDir, path("falta/"));
    EXPECT_EQ(Form1->ProjectName, "ponte");

    // A folder in the place of the node file: no file of the family is written.
    boxes.clear();
    // A directory named like the node file blocks it, and the save must stop before any file of
    // the family appears.
    ASSERT_TRUE(QDir(folder.path()).mkdir("ponte_n.lib"));
    choose("ponte.lib");
    Form1->saveAsItem->trigger();
    EXPECT_EQ(errors(), QStringList{"Cannot create file " + path("ponte_n.lib")});
    EXPECT_TRUE(filesInFolder().isEmpty()) << filesInFolder().join(", ").toStdString();

    // A disk that fills up while the nodes are written: the project saved before stays whole.
    ASSERT_TRUE(QDir(folder.path()).rmdir("ponte_n.lib"));
    boxes.clear();
    // With the block gone, Save under the name kept above writes the whole family, which is the
    // base for the disk-full check.
    Form1->saveItem->trigger();
    ASSERT_TRUE(errors().isEmpty());
    QList<QByteArray> before;
    qsizetype largest = 0;
    for (const QString& suffix : FamilySuffixes) {
        before.append(bytes(path("ponte" + suffix)));
        largest = std::max(largest, before.back().size());
    }
    addColumns(40);
    Form1->projectHeading.project = "Novo nome";
    {
        // The limit is 100 bytes above the largest file of that save, so only a file grown by the
        // 40 extra columns can overflow it; the node file is the one named. The scope lifts the
        // limit before the checks.
        const FileSizeLimit fullDisk(largest + 100);
        Form1->saveItem->trigger();
    }
    EXPECT_EQ(errors(), QStringList{korv::WriteFailureMessage(path("ponte_n.lib"))});
    for (int i = 0; i < FamilySuffixes.size(); ++i)
        EXPECT_EQ(bytes(path("ponte" + FamilySuffixes[i])), before[i])
            << FamilySuffixes[i].toStdString();
    EXPECT_EQ(filesInFolder(), family("ponte")) << "no temporary file is left";
}

// A save that fails at any one of its steps, for any of the nine files (the check that the file
// may be replaced, making a temporary file, recording it in the save's journal, writing, flushing,
// closing, keeping the old file aside, putting the new one in place) or in recording that the
// renames begin, leaves the nine files all old, byte for byte, and no other file;
// the same save without a fault makes them all new. The message names the file of the failing
// step.
TEST_F(ProjectCommandsTest, ASaveThatFailsAtAnyStepLeavesEveryFileOld) {
    using korv::FileStep;
    // Saves the frame twice, as novo and as ponte, whose bytes are the old project. The larger
    // model is then saved as novo for the new bytes, and novo.lib is removed, leaving eight novo
    // files in the folder.
    portalFrame();
    choose("novo.lib");
    Form1->saveAsItem->trigger();
    choose("ponte.lib");
    Form1->saveAsItem->trigger();
    const QList<QByteArray> old = familyBytes("ponte");
    addColumns(4);
    Form1->projectHeading.project = "Galpão novo";
    SetFactor(Form1->loadCases, 1, 3, "0.5");
    choose("novo.lib");
    Form1->saveAsItem->trigger();
    const QList<QByteArray> changed = familyBytes("novo");
    ASSERT_TRUE(QFile::remove(path("novo.lib")));
    ASSERT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();

    // Save over an existing project, and Save as to nova, where no old file exists.
    const struct {
        const char* command;
        QString name;
        QList<QByteArray> before;
    } saves[] = {
        {"\"Salvar\" over the project", "ponte", old},
        {"\"Salvar como\" a new project", "nova", QList<QByteArray>(9, "<missing>")},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.command);
        std::set<std::pair<FileStep, QString>> failed;
        // Fails the save at step number `failing`, one step later each round, until a round in
        // which no step fails. That save ran to its end and must have written the new bytes.
        for (int failing = 0;; ++failing) {
            SCOPED_TRACE(failing);
            std::optional<std::pair<FileStep, QString>> fault;
            int step = 0;
            // Discard is tested first and short-circuits, so it neither fails nor advances `step`.
            // Every other step advances it, and the failing-th one returns true and is recorded.
            const korv::FileStepFault previous =
                korv::setFileStepFault([&](FileStep kind, const QString& fileName) {
                    // Removing an old copy after the save went well is no fault of the save.
                    if (kind == FileStep::Discard || step++ != failing)
                        return false;
                    fault = {kind, fileName};
                    return true;
                });
            boxes.clear();
            choose(save.name + ".lib");
            Form1->saveAsItem->trigger();
            // The previous hook is put back at once, so the checks that follow run without a
            // fault.
            korv::setFileStepFault(previous);
            if (!fault) {
                EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
                EXPECT_EQ(filesChanged(save.name, changed), QStringList{});
                break;
            }
            failed.insert(*fault);
            const auto [kind, fileName] = *fault;
            // The suffix is what follows the project path: for .../ponte_n.lib it is _n.lib.
            const QString suffix = fileName.mid(path(save.name).size());
            // Permission and Create give cannotCreate's wording, and KeepOld and Replace the
            // replacement message. Any other step (write, flush, close, the journal record) gives
            // the write-failure message.
            const QString message = kind == FileStep::Permission || kind == FileStep::Create
                                        ? cannotCreate(save.name, suffix)
                                    : kind == FileStep::KeepOld || kind == FileStep::Replace
                                        ? "Não foi possível substituir o arquivo " + fileName + "."
                                        : korv::WriteFailureMessage(fileName);
            // The journal record is written under the project's .lib name with .gravacao added.
            if (kind == FileStep::Record) {
                EXPECT_EQ(fileName, path(save.name + ".lib.gravacao"));
            }
            EXPECT_EQ(errors(), QStringList{message});
            EXPECT_EQ(filesChanged(save.name, save.before), QStringList{});
            // novo.lib sorts first in its family, since '.' comes before '_', so mid(1) matches
            // the eight novo files left; no temporary file, journal or old copy may remain.
            EXPECT_EQ(filesInFolder(), family("novo").mid(1) + family("ponte"))
                << "no other file is left";
        }
        // An old file is set aside only when one exists, so KeepOld must fail once per file when
        // saving over ponte and never for nova. Each other kind must fail once for each of the
        // nine files.
        const bool replaces = save.name == "ponte";
        for (const QString& suffix : FamilySuffixes)
            for (const FileStep kind :
                 {FileStep::Permission, FileStep::Create, FileStep::Write, FileStep::Flush,
                  FileStep::Close, FileStep::KeepOld, FileStep::Replace})
                EXPECT_EQ(failed.count({kind, path(save.name + suffix)}) == 1,
                          replaces || kind != FileStep::KeepOld)
                    << suffix.toStdString() << " step " << int(kind);
        // Removes the nova family written by the round that ran without a fault.
        for (const QString& suffix : FamilySuffixes)
            QFile::remove(path("nova" + suffix));
    }
}

// Project files the user may not write, in a folder the user may write, where a rename alone
// would replace them: "Salvar", "Salvar como" over them and "Processar", which saves first, are
// refused naming the file, and no file changes.
TEST_F(ProjectCommandsTest, FilesTheUserMayNotWriteAreNotReplaced) {
    // The folder is handed to the ordinary user and the checks run as that user, so files can be
    // created and renamed in it while the read-only ones stay unwritable.
    ASSERT_TRUE(AsOrdinaryUser::ownFolder(folder.path()));
    const AsOrdinaryUser user;
    portalFrame();
    choose("ponte.lib");
    Form1->saveAsItem->trigger();
    ASSERT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
    const QList<QByteArray> saved = familyBytes("ponte");
    // A fourth bar with a material and section, plus a new heading, so any save that went through
    // would change files.
    drawBar(10, 0, 10, 5);
    (*ElementList)[3]->RWMat = "Aço";
    (*ElementList)[3]->RWSec = "W200";
    Form1->projectHeading.project = "Mudado";

    // Without any write bit the file cannot be opened for writing, though a rename in the writable
    // folder could still replace it.
    const auto readOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    const struct {
        const char* name;
        std::function<void()> command;
    } commands[] = {
        {"Salvar", [] { Form1->saveItem->trigger(); }},
        {"Salvar como", [] { Form1->saveAsItem->trigger(); }},
        {"Processar",
         [] {
             // A save that goes through is followed by the question of the analysis type.
             QTimer::singleShot(0, Form9, [] { Form9->reject(); });
             QTest::mouseClick(Form1->processButton, Qt::LeftButton);
         }},
    };
    // One file at a time is made read-only and gets its permissions back after the three commands,
    // so each refusal names that file's suffix.
    for (const QString& suffix : FamilySuffixes) {
        SCOPED_TRACE(suffix.toStdString());
        const QString protectedFile = path("ponte" + suffix);
        const auto permissions = QFile::permissions(protectedFile);
        ASSERT_TRUE(QFile::setPermissions(protectedFile, readOnly));
        for (const auto& command : commands) {
            SCOPED_TRACE(command.name);
            boxes.clear();
            command.command();
            EXPECT_EQ(errors(), QStringList{cannotCreate("ponte", suffix)});
            EXPECT_EQ(filesChanged("ponte", saved), QStringList{});
            EXPECT_EQ(filesInFolder(), family("ponte"));
            // Processar stays in the edit view, since its save was refused before the analysis.
            EXPECT_EQ(Form1->modes.view, View::Edit);
        }
        ASSERT_TRUE(QFile::setPermissions(protectedFile, permissions));
    }
    boxes.clear();
    // With all permissions back, Save goes through and at least one file changes.
    Form1->saveItem->trigger();
    EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
    EXPECT_FALSE(filesChanged("ponte", saved).isEmpty());
}

// Project names as long as the folder takes: the nine names fit 255 bytes, and so must every
// name the saving uses on the way. A name one byte longer is refused before any file is written.
TEST_F(ProjectCommandsTest, TheLongestProjectNamesThatFitAreSavedAndOpened) {
    // 236 and 248 p's fit, as do 124 ç's at two bytes each (248 bytes); 249 p's do not. _cb.lib
    // has 7 bytes: 248 + 7 = 255 fits, 249 + 7 = 256 does not, and the refusal names that file.
    const struct {
        QString name;
        bool fits;
    } names[] = {
        {QString(236, 'p'), true},
        {QString(248, 'p'), true},
        {QString(124, QChar(0xe7)), true}, // 248 bytes
        {QString(249, 'p'), false},
    };
    portalFrame();
    for (const auto& c : names) {
        // The trace shows the encoded length in bytes, not the character count.
        SCOPED_TRACE(QFile::encodeName(c.name).size());
        boxes.clear();
        choose(c.name + ".lib");
        Form1->saveAsItem->trigger();
        if (!c.fits) {
            EXPECT_EQ(errors(), QStringList{cannotCreate(c.name, "_cb.lib")});
            EXPECT_TRUE(filesInFolder().isEmpty());
            continue;
        }
        Form1->saveItem->trigger(); // over the files just written
        EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
        EXPECT_EQ(filesInFolder(), family(c.name));
        // choose() still holds this name, so Open reads the family just written.
        Form1->openItem->trigger();
        EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
        EXPECT_EQ(ElementList->Count(), 3);
        EXPECT_EQ(Form1->ProjectName, c.name);
        // Empties the folder, so the next name starts from an empty listing.
        for (const QString& file : filesInFolder())
            QFile::remove(path(file));
    }
}

// On a real disk too small for a second copy of the project, "Salvar" fails and keeps the copy
// it has.
TEST_F(ProjectCommandsTest, ASaveOnAFullDiskKeepsTheProjectSavedBefore) {
    // A 64 KiB tmpfs; the test is skipped where it cannot be mounted.
    const SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a tmpfs";
    portalFrame();
    // chosen is set directly to a path on the small disk, outside the fixture's folder.
    chosen = disk.filePath("ponte.lib");
    Form1->saveAsItem->trigger();
    ASSERT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
    const auto family = [&] {
        QList<QByteArray> files;
        for (const QString& suffix : FamilySuffixes)
            files.append(bytes(disk.filePath("ponte" + suffix)));
        return files;
    };
    const QList<QByteArray> before = family();
    // Two hundred more columns make the project too large for a second copy beside the first
    // within 64 KiB.
    addColumns(200);

    Form1->saveItem->trigger();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors()[0].startsWith("Não foi possível gravar o arquivo " + disk.path()))
        << errors()[0].toStdString();
    EXPECT_EQ(family(), before);
    // Exactly nine files: the family, with no temporary file left on the disk.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files).size(), 9);
}

} // namespace
