#pragma once

#include "../editing/QStringPrinter.h"
#include "../viewport/ViewportFixture.h"
#include "platform/FileDialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>

// The main window as at start-up, with its file dialogs answered by the test from a temporary
// folder: `answer` is the name chosen (relative names lie in the folder), or nothing for Cancel.
class ExchangeTest : public ViewportTest {
protected:
    struct Dialog {
        korv::FileDialogMode mode;
        QString filter;
        QString defaultSuffix;
    };

    void SetUp() override {
        ViewportTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        previousDialogs = korv::setFileDialogHandler(
            [this](korv::FileDialogMode mode, const korv::FileDialogOptions& options) {
                dialogs.push_back({mode, options.filter, options.defaultSuffix});
                return answer ? std::optional<QString>(path(*answer)) : std::nullopt;
            });
    }

    void TearDown() override {
        korv::setFileDialogHandler(previousDialogs);
        ViewportTest::TearDown();
    }

    QString path(const QString& name) const {
        return name.startsWith('/') ? name : folder.filePath(name);
    }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    QTemporaryDir folder;
    std::optional<QString> answer;
    std::vector<Dialog> dialogs;
    korv::FileDialogHandler previousDialogs;
};
