#pragma once

#include "../app/AppFixture.h"
#include "../support/LoadCaseEdits.h"
#include "TestModel.h"

#include "analysis/ProgramEnd.h"

#include <QFile>
#include <QTemporaryDir>

// Thrown by the program end of the tests, which must not go on where the program would have
// ended.
struct ProgramEnded {};

// The program's windows with a start folder of their own, whose exchange folder "files" is
// empty, and an end of the program that the test observes.
class RunFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(start.isValid());
        ASSERT_TRUE(QDir(start.path()).mkdir("files"));
        Form1->StartDir = start.path();
        previousEnd = setProgramEndHandler([this] {
            ++programEnds;
            throw ProgramEnded{};
        });
    }

    void TearDown() override {
        setProgramEndHandler(previousEnd);
        ClearModelLists();
        AppFixture::TearDown();
    }

    QString exchange(const QString& name = {}) const { return start.path() + "/files/" + name; }
    // What the runs left in the exchange folder, the solver itself aside.
    QStringList leftInExchange() const {
        QStringList names = QDir(exchange()).entryList(QDir::Files);
        names.removeAll("quenoro.exe");
        return names;
    }

    void basicLoadCases(const QStringList& names) {
        Form1->loadCases.setCaseNames(names);
        Form1->loadCases.setCaseCount(int(names.size()));
    }
    // Rows of factors: self-weight, then cases 1, 2, ...; missing cells hold "1".
    void combinations(const QList<QStringList>& rows) {
        LoadCases::Combinations table;
        for (const QStringList& row : rows) {
            LoadCases::Factors factors;
            for (int col = 0; col < LoadCases::FactorsPerCombination; ++col)
                factors.append(row.value(col, "1"));
            table.append(factors);
        }
        Form1->loadCases.setCombinations(table);
    }

    QTemporaryDir start;
    TestModel model; // moved to the program's lists by the test
    int programEnds = 0;

private:
    ProgramEndHandler previousEnd;
};
