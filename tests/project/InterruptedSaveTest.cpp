// A save cut short, by a crash at any moment or by a fault that lasts, gives at the next Open or
// Save of the project the whole old project or the whole new one, and leaves no file of its own.
#include "ProjectFixture.h"

#include "../editing/QStringPrinter.h"

#include "platform/FileBatch.h"

#include <QDir>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Finished =
    "O projeto ponte foi recuperado de uma gravação interrompida.\rA gravação foi concluída.";
const QString Undone =
    "O projeto ponte foi recuperado de uma gravação interrompida.\rA gravação foi desfeita.";

class InterruptedSaveTest : public ProjectFixture {
protected:
    // The portal frame saved as "ponte" (the old project); then the program holds a larger model
    // under that name (the new project), whose files are kept aside in "ref" as "novo".
    void SetUp() override {
        ProjectFixture::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkdir("ref"));
        portalFrame();
        choose("ponte.lib");
        Form1->saveAsItem->trigger();
        old = familyBytes("ponte");
        addColumns(4);
        Form1->projectHeading.project = "Galpão novo";
        SetFactor(Form1->loadCases, 1, 2, "0.8");
        choose("ref/novo.lib");
        Form1->saveAsItem->trigger();
        fresh = familyBytes("ref/novo");
        ASSERT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
        backToNewModel();
    }

    // The program holds the new project again, named "ponte".
    void backToNewModel() {
        choose("ref/novo.lib");
        Form1->openItem->trigger();
        Form1->ProjectDir = folder.path() + "/";
        Form1->ProjectName = "ponte";
        boxes.clear();
    }

    // The folder holds the old project and nothing else.
    void restoreOld() {
        for (const QString& name : filesInFolder())
            ASSERT_TRUE(QFile::remove(path(name)));
        for (int i = 0; i < FamilySuffixes.size(); ++i) {
            QFile file(path("ponte" + FamilySuffixes[i]));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(old[i]), old[i].size());
        }
    }

    QList<QByteArray> familyBytes(const QString& name) const {
        QList<QByteArray> files;
        for (const QString& suffix : FamilySuffixes)
            files.append(bytes(path(name + suffix)));
        return files;
    }
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files); }
    static QStringList family() {
        QStringList names;
        for (const QString& suffix : FamilySuffixes)
            names.append("ponte" + suffix);
        names.sort();
        return names;
    }
    QStringList errors() const { return boxTexts(korv::MessageKind::Error); }
    QStringList told() const { return boxTexts(korv::MessageKind::Information); }

    // "Salvar" in a child process that kills itself before step `k` of the save, leaving the
    // folder as a crash there would. False when the save ended before that step.
    static bool saveKilledBeforeStep(int k) {
        const pid_t child = ::fork();
        if (child == 0) {
            int step = 0;
            korv::setFileStepFault([&step, k](korv::FileStep, const QString&) {
                if (step++ == k)
                    ::raise(SIGKILL);
                return false;
            });
            Form1->saveItem->trigger();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    QList<QByteArray> old, fresh;
};

// A crash before each step of "Salvar", then "Abrir" of the project and, after the same crash,
// "Salvar" once more. Open gives the old project up to the record that the renames begin and the
// new one from there on; the user is told when the files were changed to get there; and no file
// of the save is left. The second Save writes the new project whole.
TEST_F(InterruptedSaveTest, ACrashAtAnyStepOfASaveGivesTheWholeOldOrNewProject) {
    std::vector<bool> opensNew;
    for (int k = 0;; ++k) {
        SCOPED_TRACE(k);
        restoreOld();
        if (!saveKilledBeforeStep(k)) {
            EXPECT_EQ(familyBytes("ponte"), fresh) << "the save ran to its end";
            EXPECT_EQ(filesInFolder(), family());
            break;
        }
        const QList<QByteArray> crashed = familyBytes("ponte");
        choose("ponte.lib");
        Form1->openItem->trigger();
        EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
        const QList<QByteArray> opened = familyBytes("ponte");
        ASSERT_TRUE(opened == old || opened == fresh) << "a mix of two saves";
        opensNew.push_back(opened == fresh);
        EXPECT_EQ(ElementList->Count(), opened == fresh ? 7 : 3);
        EXPECT_EQ(filesInFolder(), family()) << filesInFolder().join(", ").toStdString();
        const QStringList recovered =
            crashed == opened ? QStringList{} : QStringList{opened == fresh ? Finished : Undone};
        EXPECT_EQ(told(), recovered);

        backToNewModel();
        restoreOld();
        ASSERT_TRUE(saveKilledBeforeStep(k));
        Form1->saveItem->trigger();
        EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
        EXPECT_EQ(told(), recovered);
        EXPECT_EQ(familyBytes("ponte"), fresh);
        EXPECT_EQ(filesInFolder(), family()) << filesInFolder().join(", ").toStdString();
        boxes.clear();
    }
    const auto firstNew = std::find(opensNew.begin(), opensNew.end(), true);
    EXPECT_NE(firstNew, opensNew.begin()) << "a crash before the renames keeps the old project";
    EXPECT_NE(firstNew, opensNew.end()) << "a crash during the renames finishes the save";
    EXPECT_TRUE(std::all_of(firstNew, opensNew.end(), [](bool isNew) { return isNew; }));
}

// Every rename from the k-th on fails, as on a disk that drops off: the renames of the save and
// those that would put the old files back. The project's journal stays, the message says so,
// and the next Open gives the whole old project and removes everything the save left. Only when
// no rename had taken place is the save simply refused.
TEST_F(InterruptedSaveTest, ALastingFaultLeavesAProjectThatTheNextOpenRestores) {
    using korv::FileStep;
    const int renames = 2 * int(FamilySuffixes.size()); // each file set aside, then replaced
    for (int k = 0; k < renames; ++k) {
        SCOPED_TRACE(k);
        restoreOld();
        int rename = 0;
        const korv::FileStepFault previous =
            korv::setFileStepFault([&rename, k](FileStep step, const QString&) {
                const bool renames = step == FileStep::KeepOld || step == FileStep::Replace ||
                                     step == FileStep::PutBack;
                return renames && rename++ >= k;
            });
        Form1->saveItem->trigger();
        korv::setFileStepFault(previous);
        const QString refused =
            "Não foi possível substituir o arquivo " + path("ponte" + FamilySuffixes[k / 2]) + ".";
        if (k == 0) {
            EXPECT_EQ(errors(), QStringList{refused});
            EXPECT_EQ(familyBytes("ponte"), old);
            EXPECT_EQ(filesInFolder(), family());
        } else {
            EXPECT_EQ(errors(),
                      QStringList{refused + "\rOs arquivos do projeto não puderam ser restaurados. "
                                            "Eles serão restaurados na próxima vez que o projeto "
                                            "for aberto."});
            EXPECT_TRUE(filesInFolder().contains("ponte.lib.gravacao"));
        }
        boxes.clear();
        choose("ponte.lib");
        Form1->openItem->trigger();
        EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
        EXPECT_EQ(told(), k == 0 ? QStringList{} : QStringList{Undone});
        EXPECT_EQ(familyBytes("ponte"), old);
        EXPECT_EQ(ElementList->Count(), 3);
        EXPECT_EQ(filesInFolder(), family()) << filesInFolder().join(", ").toStdString();
        backToNewModel();
    }
}

// An old copy that could not be removed after a save that went well goes at the next Open or
// Save of the project, without a word: the project was whole all along.
TEST_F(InterruptedSaveTest, AnOldCopyLeftByASaveGoesAtTheNextOpenOrSave) {
    const struct {
        const char* command;
        QAction* item;
    } commands[] = {{"Abrir", Form1->openItem}, {"Salvar", Form1->saveItem}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.command);
        restoreOld();
        const korv::FileStepFault previous =
            korv::setFileStepFault([this](korv::FileStep step, const QString& fileName) {
                return step == korv::FileStep::Discard && fileName == path("ponte_c.lib");
            });
        Form1->saveItem->trigger();
        korv::setFileStepFault(previous);
        EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
        EXPECT_EQ(familyBytes("ponte"), fresh);
        const QStringList left =
            filesInFolder().filter(QRegularExpression("^ponte_c\\.lib\\..*\\.tmp$"));
        ASSERT_EQ(left.size(), 1) << filesInFolder().join(", ").toStdString();
        EXPECT_EQ(bytes(path(left[0])), old[FamilySuffixes.indexOf("_c.lib")]);

        choose("ponte.lib");
        command.item->trigger();
        EXPECT_TRUE(errors().isEmpty()) << errors().join("; ").toStdString();
        EXPECT_TRUE(told().isEmpty());
        EXPECT_EQ(familyBytes("ponte"), fresh);
        EXPECT_EQ(filesInFolder(), family()) << filesInFolder().join(", ").toStdString();
        backToNewModel();
    }
}

} // namespace
