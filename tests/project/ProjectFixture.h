#pragma once

#include "../app/AppFixture.h"
#include "../support/LoadCaseEdits.h"

#include "model/Element.h"
#include "model/Node.h"
#include "platform/FileDialogs.h"
#include "scene/Lines.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <optional>

// The program's windows shown, a folder for project files, and the file dialogs answered by the
// test: each dialog is recorded and answered with `chosen` (nothing: Cancel).
class ProjectFixture : public AppFixture {
protected:
    struct Dialog {
        korv::FileDialogMode mode;
        QString filter;
        QString defaultSuffix;
    };

    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        ShowMainWindow();
        previousDialogs = korv::setFileDialogHandler(
            [this](korv::FileDialogMode mode, const korv::FileDialogOptions& options) {
                dialogs.append({mode, options.filter, options.defaultSuffix});
                return chosen;
            });
    }

    void TearDown() override {
        korv::setFileDialogHandler(previousDialogs);
        AppFixture::TearDown();
        ClearPropertyLists();
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    // The dialogs answer with this file of the folder.
    void choose(const QString& name) { chosen = path(name); }

    static QByteArray bytes(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Draws one bar as the line tools do.
    static void drawBar(float x0, float y0, float x1, float y1) {
        Form1->LineBase->setVertex(0, QVector3D(x0, y0, 0));
        Form1->LineBase->setVertex(1, QVector3D(x1, y1, 0));
        Form1->NodeLine(0);
    }

    // `count` columns 5 high, 1 apart from x = 10 on: a model made larger, whose files all grow.
    static void addColumns(int count) {
        for (int i = 0; i < count; ++i)
            drawBar(10.0f + i, 0, 10.0f + i, 5);
    }

    // A portal frame 4 wide and 3 high, fixed at its feet, with one record of each kind, the
    // project data, two named basic load cases and one combination.
    static void portalFrame() {
        drawBar(0, 0, 0, 3);
        drawBar(0, 3, 4, 3);
        drawBar(4, 3, 4, 0);
        auto* steel = new TMaterial;
        steel->SetData("Aço", 2.05e8, 78.5, 1.2e-5);
        MaterialList->Add(steel);
        auto* profile = new TSection;
        profile->SetData("W200", 0.0029, 2.6e-5, 0.2, 0.1);
        SectionList->Add(profile);
        auto* wind = new TCLoad;
        wind->SetData("Vento", 12.5, 0, 0, 2);
        CLoadList->Add(wind);
        auto* roof = new TLLoad;
        roof->SetData("Telhado", 0, 0, 0, -8, 0, -8, 1);
        DLoadList->Add(roof);
        auto* heat = new TTemp;
        heat->SetData("Sol", 10, 30, 1);
        TempList->Add(heat);
        for (TNode* node : *NodeList)
            if (node->y() == 0.0f)
                node->RWUX = node->RWUY = node->RWRotZ = 1;
        (*NodeList)[1]->RWFList = {"Vento"};
        (*NodeList)[1]->RWRecUX = 0.25;
        for (TElement* bar : *ElementList) {
            bar->RWMat = "Aço";
            bar->RWSec = "W200";
        }
        (*ElementList)[1]->RWLGlobal = {"Telhado"};
        (*ElementList)[1]->RWLTemp = {"Sol"};
        (*ElementList)[2]->RWRotI = 1;

        Form1->projectHeading.project = "Galpão";
        Form1->projectHeading.person = "Engenharia";
        LoadCases& cases = Form1->loadCases;
        SetCaseName(cases, 1, "Permanente");
        SetCaseName(cases, 2, "Vento");
        cases.setCaseCount(2);
        SetFactor(cases, 1, 1, "1.4");
        SetFactor(cases, 1, 2, "0.6");
    }

    int boxCount(korv::MessageKind kind) const {
        int count = 0;
        for (const Box& box : boxes)
            count += box.kind == kind ? 1 : 0;
        return count;
    }

    QTemporaryDir folder;
    std::optional<QString> chosen;
    QList<Dialog> dialogs;

private:
    korv::FileDialogHandler previousDialogs;
};

inline const QString LoseUnsavedData = "Os dados não gravados serão perdidos.\rDeseja Continuar?";
inline const QStringList FamilySuffixes = {".lib",   "_cb.lib", "_m.lib", "_s.lib", "_c.lib",
                                           "_d.lib", "_t.lib",  "_n.lib", "_e.lib"};
