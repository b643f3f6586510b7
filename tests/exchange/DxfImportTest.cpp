// The lines of a DXF file become bars of the model.
#include "ExchangeFixture.h"

#include "exchange/DxfLineReader.h"
#include "scene/Group.h"

#include <QAction>

namespace {

// A LINE entity with the subclass markers, codes right-aligned in three characters.
QByteArray lineEntity(const char* x1, const char* y1, const char* x2, const char* y2) {
    return QByteArray("  0\nLINE\n  5\n2F\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n") + x1 +
           "\n 20\n" + y1 + "\n 30\n0.0\n 11\n" + x2 + "\n 21\n" + y2 + "\n 31\n0.0\n";
}

QByteArray drawing(const QByteArray& entities) {
    return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

QByteArray withCrLf(QByteArray text) {
    return text.replace("\n", "\r\n");
}

class DxfImportTest : public ExchangeTest {
protected:
    // Imports `bytes` through the menu item.
    void import(const QByteArray& bytes) {
        writeFile("drawing.dxf", bytes);
        answer = "drawing.dxf";
        form->importDxfItem->trigger();
    }

    bool locked() const {
        return form->dxfImportLocked && !form->importDxfButton->isEnabled() &&
               !form->importDxfItem->isEnabled();
    }
    bool lockFree() const {
        return !form->dxfImportLocked && form->importDxfButton->isEnabled() &&
               form->importDxfItem->isEnabled();
    }

    // The bars as their end points.
    QStringList barEnds() const {
        QStringList ends;
        for (const TElement* bar : *ElementList)
            ends << QString("(%1 %2)-(%3 %4)")
                        .arg(bar->vertex(0).x())
                        .arg(bar->vertex(0).y())
                        .arg(bar->vertex(1).x())
                        .arg(bar->vertex(1).y());
        return ends;
    }
};

// Files with CR LF and with LF alone read alike.
class DxfLineEndsTest : public DxfImportTest, public testing::WithParamInterface<bool> {};

TEST_P(DxfLineEndsTest, LineEntityBecomesABarAndLocksTheImport) {
    ASSERT_TRUE(lockFree());
    const QByteArray bytes = drawing(lineEntity("1.0", "2.0", "3.0", "4.0"));
    import(GetParam() ? withCrLf(bytes) : bytes);
    EXPECT_EQ(barEnds(), QStringList{"(1 2)-(3 4)"});
    EXPECT_EQ(NodeList->Count(), 2);
    EXPECT_TRUE(locked());
    // Zoomed to the model: its centre is at the middle of the viewport.
    EXPECT_EQ(pan(), QVector3D(-2, -3, 0));
    EXPECT_EQ(form->LineBase->vertex(0), QVector3D());
    EXPECT_EQ(form->LineBase->vertex(1), QVector3D());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].mode, korv::FileDialogMode::Open);
    EXPECT_EQ(dialogs[0].filter, "Arquivo DXF|*.dxf");
    EXPECT_EQ(dialogs[0].defaultSuffix, "");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LfAndCrLf, DxfLineEndsTest, testing::Bool());

TEST_F(DxfImportTest, LinesAreDrawnIntoTheModelAsItStands) {
    drawBar(0, 0, 10, 0);
    import(drawing(lineEntity("0", "0", "0", "5") +  // shares the existing node (0, 0)
                   lineEntity("0", "5", "10", "0") + // shares both of its ends
                   lineEntity("0", "5", "10", "0") + // the same line again
                   lineEntity("10", "0", "0", "0") + // the existing bar the other way round
                   lineEntity("7", "7", "7", "7") +  // no length
                   lineEntity("1", "1", "1.00000001", "1"))); // no length as 32-bit floats
    EXPECT_EQ(barEnds(), (QStringList{"(0 0)-(10 0)", "(0 0)-(0 5)", "(0 5)-(10 0)"}));
    EXPECT_EQ(NodeList->Count(), 3);
    EXPECT_EQ(form->NodeCounter, 3);
    EXPECT_TRUE(locked());
}

// Every byte of a literal, NUL bytes included.
template <std::size_t N> QByteArray bytes(const char (&text)[N]) {
    return QByteArray(text, qsizetype(N - 1));
}

struct RefusedFile {
    const char* name;
    QByteArray bytes;
    const char* message;
};

void PrintTo(const RefusedFile& file, std::ostream* out) {
    *out << file.name;
}

class DxfRefusedFileTest : public DxfImportTest, public testing::WithParamInterface<RefusedFile> {};

// The file says what is wrong with it, and the model, the view and the lock stay as they were,
// so that the right file can be imported next.
TEST_P(DxfRefusedFileTest, SaysWhyAndChangesNothing) {
    drawBar(0, 0, 10, 0);
    const QVector3D panBefore = pan();
    import(GetParam().bytes);
    EXPECT_EQ(boxes, QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(barEnds(), QStringList{"(0 0)-(10 0)"});
    EXPECT_EQ(form->NodeCounter, 2);
    EXPECT_EQ(pan(), panBefore) << "not zoomed";
    EXPECT_TRUE(lockFree());
}

INSTANTIATE_TEST_SUITE_P(
    NoLines, DxfRefusedFileTest,
    testing::Values(
        RefusedFile{"Empty", "", korv::DxfWithoutLinesMessage},
        RefusedFile{"NoLineEntity", drawing("  0\nCIRCLE\n100\nAcDbCircle\n 10\n1\n 20\n1\n"),
                    korv::DxfWithoutLinesMessage},
        RefusedFile{"NoLineMarker",
                    drawing("  0\nLINE\n  8\n0\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 11\n3.0\n"
                            " 21\n4.0\n"),
                    korv::DxfOnlyUnmarkedLinesMessage},
        RefusedFile{"Picture", bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10"),
                    korv::DxfNotTextMessage},
        RefusedFile{"BinaryDrawing", bytes("Binary DXF\r\n\x1a\0\0\0\x05\0LINE\0"),
                    korv::DxfNotTextMessage},
        // Cut after the start point: no bar from (3, 1) to a made-up (0, 0).
        RefusedFile{"CutInsideTheLine",
                    "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n100\nAcDbLine\n 10\n3.0\n 20\n1.0\n",
                    korv::DxfTruncatedMessage}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

// Lines that are all in the model already make no bar, so the import stays available.
TEST_F(DxfImportTest, LockIsSetOnlyOnceABarIsMade) {
    drawBar(0, 0, 10, 0);
    import(drawing(lineEntity("10", "0", "0", "0") + lineEntity("3", "3", "3", "3")));
    EXPECT_EQ(barEnds(), QStringList{"(0 0)-(10 0)"});
    EXPECT_TRUE(lockFree());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    import(drawing(lineEntity("10", "0", "0", "0") + lineEntity("10", "0", "10", "5")));
    EXPECT_EQ(barEnds(), (QStringList{"(0 0)-(10 0)", "(10 0)-(10 5)"}));
    EXPECT_TRUE(locked());
}

TEST_F(DxfImportTest, LockHoldsThroughEditViewUntilNew) {
    import(drawing(lineEntity("0", "0", "2", "0")));
    ASSERT_TRUE(locked());
    form->EditMode(); // the return from result view
    EXPECT_TRUE(locked());
    form->newProject(); // "Novo", confirmed
    EXPECT_TRUE(lockFree());
    EXPECT_EQ(ElementList->Count(), 0);
    import(drawing(lineEntity("0", "0", "0", "3")));
    EXPECT_EQ(barEnds(), QStringList{"(0 0)-(0 3)"});
    EXPECT_TRUE(locked());
}

TEST_F(DxfImportTest, CancelLeavesEverythingAsItWas) {
    answer.reset();
    form->importDxfItem->trigger();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(lockFree());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(DxfImportTest, ToolButtonRunsTheSameImport) {
    writeFile("drawing.dxf", drawing(lineEntity("0", "0", "2", "0")));
    answer = "drawing.dxf";
    QTest::mouseClick(form->importDxfButton, Qt::LeftButton);
    EXPECT_EQ(ElementList->Count(), 1);
    EXPECT_TRUE(locked());
    QTest::mouseClick(form->importDxfButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.size(), 1u) << "a locked tool button does nothing";
}

struct BadEntity {
    QByteArray text;
    const char* message;
};

class DxfImportErrorTest : public DxfImportTest, public testing::WithParamInterface<BadEntity> {};

// Good lines before the bad entity make no bar either: a refused file changes nothing.
TEST_P(DxfImportErrorTest, RefusesTheWholeFile) {
    drawBar(0, 0, 10, 0);
    const QVector3D panBefore = pan();
    import(lineEntity("20", "0", "30", "0") + GetParam().text);
    EXPECT_EQ(boxes, QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(barEnds(), QStringList{"(0 0)-(10 0)"});
    EXPECT_EQ(pan(), panBefore) << "not zoomed";
    EXPECT_TRUE(lockFree()) << "the import can be repeated";
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, DxfImportErrorTest,
    testing::Values(BadEntity{"100\nAcDbLine\n 39\n2.5\n", "'2.5' is not a valid integer value"},
                    BadEntity{"100\nAcDbLine\n", "'' is not a valid integer value"},
                    BadEntity{lineEntity("5", "5,5", "6", "6"), "Invalid numeric input"},
                    BadEntity{lineEntity("1e39", "0", "1", "1"), "Invalid numeric input"},
                    BadEntity{"100\nAcDbLine\n 10\n3.0\n 20\n1.0\n", korv::DxfTruncatedMessage}));

// Files written by a DXF library in three releases. Before release 13 a LINE has no subclass
// marker, so that one is refused; the later ones give the bars of the drawing, the line inside
// the block definition first, at the coordinates of the definition.
struct WrittenDrawing {
    const char* file;
    QStringList bars;
    const char* message;
};

void PrintTo(const WrittenDrawing& drawing, std::ostream* out) {
    *out << drawing.file;
}

class DxfWrittenDrawingTest : public DxfImportTest,
                              public testing::WithParamInterface<WrittenDrawing> {};

TEST_P(DxfWrittenDrawingTest, ImportsItsLines) {
    QFile fixture(QString::fromLocal8Bit(std::getenv("KORV_SOURCE_DIR")) +
                  "/tests/exchange/fixtures/" + GetParam().file);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly)) << GetParam().file;
    import(fixture.readAll());
    EXPECT_EQ(barEnds(), GetParam().bars);
    if (GetParam().message) {
        EXPECT_EQ(boxes, QStringList{QString::fromUtf8(GetParam().message)});
        EXPECT_TRUE(lockFree());
    } else {
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        EXPECT_EQ(NodeList->Count(), 7);
        EXPECT_TRUE(locked());
    }
}

const QStringList WrittenBars = {"(-1 -1)-(1 1)", "(0 0)-(0 3)", "(0 3)-(4 3)",
                                 "(4 3)-(4 0)",   "(0 0)-(4 3)", "(4 0)-(6.25 -0.5)"};

INSTANTIATE_TEST_SUITE_P(
    Releases, DxfWrittenDrawingTest,
    testing::Values(WrittenDrawing{"ezdxf-r12.dxf", {}, korv::DxfOnlyUnmarkedLinesMessage},
                    WrittenDrawing{"ezdxf-r2000.dxf", WrittenBars, nullptr},
                    WrittenDrawing{"ezdxf-r2018.dxf", WrittenBars, nullptr}));

TEST_F(DxfImportTest, MissingFileIsReported) {
    answer = "missing.dxf";
    form->importDxfItem->trigger();
    EXPECT_EQ(boxes, QStringList{"File not found"});
    EXPECT_TRUE(lockFree());
}

} // namespace
