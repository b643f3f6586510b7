/*
 * Tests reading and writing object lists in a stream format. A list starts with the signature TPF0
 * and a list-begin byte, holds each item as its class name followed by its values, and ends with a
 * zero byte. Files go through SaveListToFile and LoadListFromFile in a temporary folder, and
 * in-memory bytes go through WriteListToStream and ReadListFromStream. Items come either from the
 * model (node, bar, SetData) or byte by byte through written and a TWriter, so damaged and
 * malformed files can be made. errorOf turns a thrown failure into its message, or "no error", and
 * the tests check that message and how many items each list keeps.
 */
#include "ModelFixture.h"
#include "StreamBytes.h"

#include "../editing/QStringPrinter.h"
#include "../platform/FullDisk.h"

#include "model/ListFiles.h"
#include "model/Lookups.h"
#include "platform/FileBatch.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <bit>
#include <limits>

namespace {

// Each test gets its own temporary folder, so file names can repeat across tests.
class ListFilesTest : public ModelFixture {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    static QByteArray fileBytes(const QString& fileName) {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    static void writeFile(const QString& fileName, const QByteArray& bytes) {
        QFile file(fileName);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    template <class T> QByteArray listBytes(const TSObjectList<T>& list) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteListToStream(list, buffer);
        return buffer.data();
    }

    // Writes the bytes to list.lib and loads them into the list, returning the message errorOf
    // reports.
    template <class T> QString load(TSObjectList<T>& list, const QByteArray& bytes) {
        writeFile(path("list.lib"), bytes);
        return errorOf([&] { LoadListFromFile(list, path("list.lib")); });
    }

    QTemporaryDir dir;
};

// Compares doubles by bit image, so NaN payloads and −0.0 are checked exactly, which == would not
// do.
quint64 bits(double value) {
    return std::bit_cast<quint64>(value);
}

// Wraps raw item bytes in the five-byte header and the end byte.
QByteArray frame(const QByteArray& items) {
    return QByteArray("TPF0\x01") + items + '\0';
}

TEST_F(ListFilesTest, AnEmptyListIsSixBytes) {
    SaveListToFile(*TempList, path("t.lib"));
    // An empty list is exactly frame's header and end byte. Loading it into a list holding one
    // item leaves zero items, so a load replaces the contents rather than appending.
    EXPECT_EQ(fileBytes(path("t.lib")), QByteArray::fromHex("545046300100"));
    TempList->Add(new TTemp);
    LoadListFromFile(*TempList, path("t.lib"));
    EXPECT_EQ(TempList->Count(), 0);
}

TEST_F(ListFilesTest, ATemperatureListHasItsExactBytes) {
    auto* t = new TTemp;
    t->SetData("T1", 10, 20, 1);
    TempList->Add(t);
    SaveListToFile(*TempList, path("t.lib"));
    // Pins the exact 41-byte image of one temperature record, so any change in field order or
    // encoding shows up.
    EXPECT_EQ(fileBytes(path("t.lib")),
              QByteArray::fromHex("5450463001 06055454656D70 06025431 0500000000000000A00240 "
                                  "0500000000000000A00340 0201 00"));
    EXPECT_EQ(fileBytes(path("t.lib")).size(), 41);
}

TEST_F(ListFilesTest, RecordListsComeBackEqualBitForBit) {
    // A NaN with a payload, together with −0.0, the smallest denormal and infinity, checks that
    // the float encoding keeps every bit.
    const double nan = std::bit_cast<double>(quint64(0x7FF4000000000123));
    const double values[] = {0.1,
                             -0.0,
                             1e-300,
                             1e300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             nan};
    for (double v : values) {
        auto* m = new TMaterial;
        // The non-ASCII word and the count suffix give each material a distinct name that must
        // survive the encoding.
        m->SetData(QString::fromUtf8("Aço ") + QString::number(MaterialList->Count()), v, -v, 1);
        MaterialList->Add(m);
        auto* s = new TSection;
        s->SetData("S", v, 2, 3, v);
        SectionList->Add(s);
        auto* c = new TCLoad;
        c->SetData("P", v, 0, -1, 7);
        CLoadList->Add(c);
        auto* l = new TLLoad;
        l->SetData("q", 0, 1, v, v, 0, 1, 2);
        DLoadList->Add(l);
        auto* t = new TTemp;
        t->SetData("T", v, 5, 20);
        TempList->Add(t);
    }
    const QByteArray materials = listBytes(*MaterialList);
    SaveListToFile(*MaterialList, path("m.lib"));
    SaveListToFile(*SectionList, path("s.lib"));
    SaveListToFile(*CLoadList, path("c.lib"));
    SaveListToFile(*DLoadList, path("d.lib"));
    SaveListToFile(*TempList, path("t.lib"));

    TSObjectList<TMaterial> m;
    TSObjectList<TSection> s;
    TSObjectList<TCLoad> c;
    TSObjectList<TLLoad> l;
    TSObjectList<TTemp> t;
    LoadListFromFile(m, path("m.lib"));
    LoadListFromFile(s, path("s.lib"));
    LoadListFromFile(c, path("c.lib"));
    LoadListFromFile(l, path("d.lib"));
    LoadListFromFile(t, path("t.lib"));
    ASSERT_EQ(m.Count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(m[i]->RWName, (*MaterialList)[i]->RWName);
        EXPECT_EQ(bits(m[i]->RWYoung), bits(values[i]));
        EXPECT_EQ(bits(m[i]->RWWeight), bits(-values[i]));
        EXPECT_EQ(bits(s[i]->RWArea), bits(values[i]));
        EXPECT_EQ(s[i]->RWInercia, 2);
        EXPECT_EQ(s[i]->RWHeight, 3);
        EXPECT_EQ(bits(s[i]->RWCG), bits(values[i]));
        EXPECT_EQ(bits(c[i]->RWFx), bits(values[i]));
        EXPECT_EQ(c[i]->RWMz, -1);
        EXPECT_EQ(c[i]->RWGroup, 7);
        EXPECT_EQ(l[i]->RWCT, 1);
        EXPECT_EQ(bits(l[i]->RWQ12), bits(values[i]));
        EXPECT_EQ(l[i]->RWQ22, 1);
        EXPECT_EQ(l[i]->RWGroup, 2);
        EXPECT_EQ(bits(t[i]->RWTi), bits(values[i]));
        EXPECT_EQ(t[i]->RWGroup, 20);
    }
    // Writing the reloaded list reproduces the original bytes exactly.
    EXPECT_EQ(listBytes(m), materials);
}

TEST_F(ListFilesTest, NodesAndBarsComeBackWithTheirSceneObjects) {
    TNode* a = node(0, 0);
    TNode* b = node(4, 0.1f);
    TNode* c = node(4, 3);
    a->RWUX = a->RWUY = 1;
    a->RWRecUY = -0.001;
    c->RWRotZ = 1;
    c->RWRecRotZ = 1e-300;
    b->RWFList = {"P1", QString::fromUtf8("Força")};
    TElement* ab = bar(a, b);
    TElement* bc = bar(b, c);
    // Each bar's name goes into a's and c's connection lists, which only need to round-trip as
    // names.
    for (TElement* e : {ab, bc}) {
        a->RWConec.append(e->name());
        c->RWConec.append(e->name());
    }
    ab->RWMat = "Aco";
    ab->RWSec = "S1";
    ab->RWRotF = 1;
    ab->RWLGlobal = {"q1", "q2"};
    bc->RWLTemp = {"T1"};
    bc->RWLLocal = {"q3"};
    const QByteArray nodes = listBytes(*NodeList);
    const QByteArray bars = listBytes(*ElementList);
    SaveListToFile(*NodeList, path("n.lib"));
    SaveListToFile(*ElementList, path("e.lib"));

    // Clearing both lists must also remove every scene object they created.
    ElementList->Clear();
    NodeList->Clear();
    for (auto* group : {context.Nodes, context.Elements, context.Vinculacao, context.NLoad,
                        context.DLoad, context.Rotula, context.MemberOrientation,
                        context.FinalPosition, context.Diagram, context.ColorDiagram})
        EXPECT_EQ(group->childCount(), 0);

    LoadListFromFile(*NodeList, path("n.lib"));
    LoadListFromFile(*ElementList, path("e.lib"));
    EXPECT_EQ(listBytes(*NodeList), nodes);
    EXPECT_EQ(listBytes(*ElementList), bars);
    ASSERT_EQ(NodeList->Count(), 3);
    ASSERT_EQ(ElementList->Count(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(context.Nodes->child(i), (*NodeList)[i]);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(context.Elements->child(i), (*ElementList)[i]);
    // Three nodes give 27 support symbols (9 each) and 18 load symbols (6 each). Two bars give 6
    // load planes, 4 hinge discs and 8 diagram lines.
    EXPECT_EQ(context.Vinculacao->childCount(), 27);
    EXPECT_EQ(context.NLoad->childCount(), 18);
    EXPECT_EQ(context.DLoad->childCount(), 6);
    EXPECT_EQ(context.Rotula->childCount(), 4);
    EXPECT_EQ(context.Diagram->childCount(), 8);

    const TNode* ra = (*NodeList)[0];
    const TNode* rb = (*NodeList)[1];
    const TNode* rc = (*NodeList)[2];
    EXPECT_EQ(ra->name(), "NodeName1");
    EXPECT_EQ(ra->RWRecUY, -0.001);
    EXPECT_EQ(ra->RWConec, (QStringList{"LineName1", "LineName2"}));
    EXPECT_EQ(rb->y(), 0.1f);
    EXPECT_EQ(rb->RWFList, (QStringList{"P1", QString::fromUtf8("Força")}));
    EXPECT_EQ(rc->RWRecRotZ, 1e-300);
    // Shown: a's pinned support, b's load arrows, c's rotation square; nothing else.
    EXPECT_TRUE(ra->RWTVVinc->visible() && ra->RWHHVinc->visible());
    EXPECT_FALSE(ra->RWQVinc->visible() || ra->RWDFX->visible());
    EXPECT_TRUE(rb->RWDFX->visible() && rb->RWSMZ->visible());
    EXPECT_FALSE(rb->RWEVinc->visible());
    EXPECT_TRUE(rc->RWQVinc->visible());
    EXPECT_FALSE(rc->RWDMZ->visible());

    const TElement* rab = (*ElementList)[0];
    const TElement* rbc = (*ElementList)[1];
    EXPECT_EQ(rab->RWMat, "Aco");
    // After reloading, the bar's end index matches b's RWIndex.
    EXPECT_EQ(rab->RWNodeF, rb->RWIndex);
    EXPECT_FALSE(rab->RWDRotI->visible());
    EXPECT_TRUE(rab->RWDRotF->visible());
    // ab has global loads and an end hinge, so only its global plane and end disc show. bc has
    // local and temperature names instead.
    EXPECT_TRUE(rab->RWGlobal->visible());
    EXPECT_FALSE(rab->RWLocal->visible() || rab->RWTemp->visible());
    EXPECT_TRUE(rbc->RWLocal->visible() && rbc->RWTemp->visible());
    EXPECT_FALSE(rbc->RWGlobal->visible());
    EXPECT_TRUE(rbc->RWMemberOrient->visible() && rbc->RWDiagram->visible());
}

TEST_F(ListFilesTest, ReadingRaisesTheCountersButNeverLowersThem) {
    // Each node record holds the class name, the number, five zero integers, three zero floats,
    // and then x = number, y = 0 and z = 0 as singles.
    auto nodesNumbered = [](std::initializer_list<int> numbers) {
        return frame([&] {
            QByteArray items;
            for (int n : numbers)
                items += written([&](TWriter& w) {
                    w.WriteString("TNode");
                    w.WriteInteger(n);
                    for (int i = 0; i < 5; ++i)
                        w.WriteInteger(0);
                    for (int i = 0; i < 3; ++i)
                        w.WriteFloat(0);
                    w.WriteSingle(float(n));
                    w.WriteSingle(0);
                    w.WriteSingle(0);
                });
            return items;
        }());
    };
    // The counter rises to the largest number read when that is higher: 5 becomes 9 for nodes 3, 9
    // and 4, but stays 5 for nodes 1 and 2.
    context.NodeCounter = 5;
    EXPECT_EQ(load(*NodeList, nodesNumbered({3, 9, 4})), "no error");
    EXPECT_EQ(context.NodeCounter, 9);
    context.NodeCounter = 5;
    EXPECT_EQ(load(*NodeList, nodesNumbered({1, 2})), "no error");
    EXPECT_EQ(context.NodeCounter, 5);

    context.ElementCounter = 1;
    QByteArray bars;
    // Bars 7 and 3 join nodes 1 and 2, just loaded, with no hinges, empty strings, length 0 and
    // three zero integers. The counter goes from 1 to 7.
    for (int n : {7, 3})
        bars += written([&](TWriter& w) {
            w.WriteString("TElement");
            for (int v : {n, 1, 2, 0, 0})
                w.WriteInteger(v);
            w.WriteString("");
            w.WriteString("");
            w.WriteFloat(0);
            for (int i = 0; i < 3; ++i)
                w.WriteInteger(0);
        });
    EXPECT_EQ(load(*ElementList, frame(bars)), "no error");
    EXPECT_EQ(context.ElementCounter, 7);
}

TEST_F(ListFilesTest, ANodeLiesInThePlaneAndABarTakesItsLengthFromItsNodes) {
    const QByteArray nodeItem = written([](TWriter& w) {
        w.WriteString("TNode");
        w.WriteInteger(1);
        for (int i = 0; i < 5; ++i)
            w.WriteInteger(0);
        for (int i = 0; i < 3; ++i)
            w.WriteFloat(0);
        // This node stands at x = 3, y = 4, z = 5.
        w.WriteSingle(3);
        w.WriteSingle(4);
        w.WriteSingle(5);
    });
    EXPECT_EQ(load(*NodeList, frame(nodeItem)), "no error");
    const TNode* n = (*NodeList)[0];
    // The z value is dropped to 0 on reading.
    EXPECT_EQ(n->z(), 0.0f);
    QByteArray rewritten = nodeItem;
    // The expected image swaps the item's last four bytes, the z value, for a zero single. mid(1)
    // drops the first byte written produces, so four bytes replace four.
    rewritten.replace(rewritten.size() - 4, 4,
                      written([](TWriter& w) { w.WriteSingle(0); }).mid(1));
    EXPECT_EQ(listBytes(*NodeList), frame(rewritten));

    // A second node at the origin, numbered 2, so that a bar from node 1 at (3, 4) has length 5.
    AddNode(QVector3D(0, 0, 0), 2);
    const QByteArray barItem = written([](TWriter& w) {
        w.WriteString("TElement");
        for (int v : {1, 2, 1, 0, 0})
            w.WriteInteger(v);
        w.WriteString("");
        w.WriteString("");
        // The stored length 99 is ignored: reading computes sqrt(3² + 4²) = 5, and writing back
        // stores 5.
        w.WriteFloat(99);
        for (int i = 0; i < 3; ++i)
            w.WriteInteger(0);
    });
    EXPECT_EQ(load(*ElementList, frame(barItem)), "no error");
    EXPECT_EQ((*ElementList)[0]->RWComp, 5.0);
    EXPECT_EQ(listBytes(*ElementList), frame(written([](TWriter& w) {
                  w.WriteString("TElement");
                  for (int v : {1, 2, 1, 0, 0})
                      w.WriteInteger(v);
                  w.WriteString("");
                  w.WriteString("");
                  w.WriteFloat(5);
                  for (int i = 0; i < 3; ++i)
                      w.WriteInteger(0);
              })));
}

TEST_F(ListFilesTest, FileErrorsNameTheFile) {
    // The list holds one item, to show that a failed open leaves it untouched.
    TempList->Add(new TTemp);
    const QString missing = path("missing.lib");
    EXPECT_EQ(errorOf([&] { LoadListFromFile(*TempList, missing); }),
              "Cannot open file " + missing);
    EXPECT_EQ(TempList->Count(), 1); // left as it was

    const QString unwritable = path("no/such/folder/t.lib");
    EXPECT_EQ(errorOf([&] { SaveListToFile(*TempList, unwritable); }),
              "Cannot create file " + unwritable);
    // /dev/full opens but fails every write, and the save must report it rather than replace the
    // device.
    EXPECT_EQ(errorOf([&] { SaveListToFile(*TempList, "/dev/full"); }),
              "Cannot create file /dev/full")
        << "a device is not replaced";

    // A disk that fills up while the file is written keeps the file as it was.
    SaveListToFile(*TempList, path("t.lib"));
    const QByteArray before = fileBytes(path("t.lib"));
    // Two hundred more items push the file past the 1000 bytes that FileSizeLimit allows.
    for (int i = 0; i < 200; ++i)
        TempList->Add(new TTemp);
    {
        // The size limit holds only within this block.
        const FileSizeLimit fullDisk(1000);
        EXPECT_EQ(errorOf([&] { SaveListToFile(*TempList, path("t.lib")); }),
                  korv::WriteFailureMessage(path("t.lib")));
    }
    EXPECT_EQ(fileBytes(path("t.lib")), before);
}

// Values that no drawing makes and that the symbols, the counters or the solver cannot take:
// such a file is damaged, and its record is refused.
TEST_F(ListFilesTest, DamagedNodesAndBarsAreRefused) {
    // Builds a node record with the given number, two zero integers, the three restraint flags,
    // three zero floats, and x, y, z all equal to the number.
    const auto nodeItem = [](qint32 number, std::array<qint32, 3> restraints) {
        return written([&](TWriter& w) {
            w.WriteString("TNode");
            w.WriteInteger(number);
            w.WriteInteger(0);
            w.WriteInteger(0);
            for (qint32 flag : restraints)
                w.WriteInteger(flag);
            for (int i = 0; i < 3; ++i)
                w.WriteFloat(0);
            for (int i = 0; i < 3; ++i)
                w.WriteSingle(float(number));
        });
    };
    // Builds a bar record from node 1 to node 2 with the given hinge flags and length 1.
    const auto barItem = [](qint32 number, qint32 hingeI, qint32 hingeF) {
        return written([&](TWriter& w) {
            w.WriteString("TElement");
            w.WriteInteger(number);
            w.WriteInteger(1);
            w.WriteInteger(2);
            w.WriteInteger(hingeI);
            w.WriteInteger(hingeF);
            w.WriteString("");
            w.WriteString("");
            w.WriteFloat(1);
            for (int i = 0; i < 3; ++i)
                w.WriteInteger(0);
        });
    };
    // Nodes 1 and 2 are valid and come before any damaged record, so every read keeps them.
    const QByteArray good = nodeItem(1, {1, 1, 0}) + nodeItem(2, {0, 0, 0});
    const struct {
        QByteArray nodes;
        QByteArray bars; // empty: the nodes are the damaged file
        const char* detail;
    } cases[] = {
        {good + nodeItem(3, {-1, 0, 0}), {}, "o nó 3 tem a restrição -1 (vale 0 ou 1)"},
        {good + nodeItem(3, {0, 2, 0}), {}, "o nó 3 tem a restrição 2 (vale 0 ou 1)"},
        {good + nodeItem(3, {0, 0, 0x7fffffff}),
         {},
         "o nó 3 tem a restrição 2147483647 (vale 0 ou 1)"},
        {good + nodeItem(0, {0, 0, 0}), {}, "um nó tem o número 0, fora de 1 a 999999999"},
        {good + nodeItem(-7, {0, 0, 0}), {}, "um nó tem o número -7, fora de 1 a 999999999"},
        {good + nodeItem(0x7fffffff, {0, 0, 0}),
         {},
         "um nó tem o número 2147483647, fora de 1 a 999999999"},
        {good, barItem(1, 0, 2), "a barra 1 tem a rótula 2 (vale 0 ou 1)"},
        {good, barItem(1, -1, 0), "a barra 1 tem a rótula -1 (vale 0 ou 1)"},
        {good, barItem(1000000000, 0, 0),
         "uma barra tem o número 1000000000, fora de 1 a 999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        ElementList->Clear();
        NodeList->Clear();
        // An empty bars field means the node file is the damaged one; otherwise the nodes load
        // cleanly and the bar file fails.
        const bool barsDamaged = !c.bars.isEmpty();
        EXPECT_EQ(load(*NodeList, frame(c.nodes)),
                  barsDamaged
                      ? "no error"
                      : "O arquivo " + path("list.lib") + " está danificado: " + c.detail + ".");
        EXPECT_EQ(NodeList->Count(), 2);
        if (barsDamaged) {
            EXPECT_EQ(load(*ElementList, frame(c.bars)),
                      "O arquivo " + path("list.lib") + " está danificado: " + c.detail + ".");
            EXPECT_EQ(ElementList->Count(), 0);
        }
        // Read from a stream, with no file to name.
        if (!barsDamaged)
            NodeList->Clear();
        QBuffer buffer;
        buffer.setData(frame(barsDamaged ? c.bars : c.nodes));
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(errorOf([&] {
                      if (barsDamaged)
                          ReadListFromStream(*ElementList, buffer);
                      else
                          ReadListFromStream(*NodeList, buffer);
                  }),
                  QString("Arquivo danificado: ") + c.detail + ".");
    }
    // Not even 0x7fffffff reached NodeCounter; only the good nodes 1 and 2 count.
    EXPECT_LE(context.NodeCounter, 2) << "no damaged number reached the counter";
}

// A count is believed only as far as the file bears it out: a name list that claims two billion
// names in a file of a few bytes ends in a read error at once, having made room for nothing.
TEST_F(ListFilesTest, ACountIsNeverTrustedBeyondTheFile) {
    const QByteArray node = written([](TWriter& w) {
        w.WriteString("TNode");
        w.WriteInteger(1);
        w.WriteInteger(0x7fffffff);
        w.WriteString("LineName1");
    });
    // The file has no room for the names it claims, so the read fails before any item is added.
    EXPECT_EQ(load(*NodeList, "TPF0\x01" + node), "Stream read error");
    const QByteArray longString =
        written([](TWriter& w) { w.WriteString("TTemp"); }) + QByteArray::fromHex("0cffffff7f");
    // A TTemp whose name is a string the file cannot hold fails in the same way.
    EXPECT_EQ(load(*TempList, "TPF0\x01" + longString), "Stream read error");
    EXPECT_EQ(NodeList->Count() + TempList->Count(), 0);
}

TEST_F(ListFilesTest, MalformedFilesGiveTheirMessagesAndKeepWhatWasRead) {
    const QByteArray t1 = written([](TWriter& w) {
        w.WriteString("TTemp");
        w.WriteString("T1");
        w.WriteFloat(1);
        w.WriteFloat(2);
        w.WriteInteger(1);
    });
    const QByteArray valuesOnly = t1.mid(7); // the values of T1 without its class name
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
        int itemsKept;
    } cases[] = {
        {"wrong signature", "TPF1\x01" + t1 + '\0', "Invalid stream format", 0},
        {"wrong list begin", QByteArray("TPF0\x02") + t1 + '\0', "Invalid property value", 0},
        {"no list end", QByteArray("TPF0\x01") + t1, "Stream read error", 1},
        {"unknown class: its values are read as class names",
         frame(t1 + written([](TWriter& w) { w.WriteString("TFoo"); }) + valuesOnly),
         "Invalid property value", 1},
        {"unknown class followed by a known one",
         frame(written([](TWriter& w) { w.WriteString("TFoo"); }) + t1 + t1), "no error", 2},
        {"class name in another case", frame(QByteArray(t1).replace("TTemp", "tTEMP")), "no error",
         1},
        {"class name that is not a string", frame(t1 + QByteArray::fromHex("0201")),
         "Invalid property value", 1},
        {"value of the wrong kind", frame(QByteArray(t1).replace(t1.size() - 2, 1, "\x06")),
         "Invalid property value", 0},
    };
    for (const auto& c : cases) {
        TempList->Add(new TTemp); // cleared by every load that opens its file
        EXPECT_EQ(load(*TempList, c.bytes), c.message) << c.what;
        EXPECT_EQ(TempList->Count(), c.itemsKept) << c.what;
    }
}

TEST_F(ListFilesTest, AListTakesItemsOfItsOwnClassOnly) {
    auto* q = new TLLoad;
    q->SetData("q1", 0, 0, 1, 2, 3, 4, 1);
    DLoadList->Add(q);
    // Strips the five-byte header and the end byte to leave one TLLoad item.
    const QByteArray good = listBytes(*DLoadList).mid(5).chopped(1);
    const QByteArray uniform = written([](TWriter& w) {
        w.WriteString("TULoad");
        w.WriteString("u1");
        w.WriteInteger(0);
        w.WriteFloat(1.5);
        w.WriteFloat(2.5);
        w.WriteInteger(1);
    });
    // Reading stops at TULoad: the q1 before it stays, and the one after it is never read.
    EXPECT_EQ(load(*DLoadList, frame(good + uniform + good)),
              "Class TULoad found where TLLoad was expected");
    ASSERT_EQ(DLoadList->Count(), 1);
    EXPECT_EQ((*DLoadList)[0]->RWName, "q1");

    AddNode(QVector3D(1, 1, 0), 1);
    // The class name in lower case still matches TNode, so the reader sees a node where a material
    // belongs. The material list is emptied, and the node list is left alone.
    const QByteArray nodeInMaterials = QByteArray(listBytes(*NodeList)).replace("TNode", "tnode");
    MaterialList->Add(new TMaterial);
    EXPECT_EQ(load(*MaterialList, nodeInMaterials),
              "Class TNode found where TMaterial was expected");
    EXPECT_EQ(MaterialList->Count(), 0);
    EXPECT_EQ(NodeList->Count(), 1);
}

TEST_F(ListFilesTest, NumbersAreNeverTakenTwiceAndBarsNeedTheirNodes) {
    TNode* a = node(0, 0);
    TNode* b = node(1, 0);
    bar(a, b);
    const QByteArray nodes = listBytes(*NodeList);
    const QByteArray bars = listBytes(*ElementList);
    // Removes the framing so items can be recombined into new files.
    const QByteArray nodeItems = nodes.mid(5).chopped(1);
    const QByteArray barItems = bars.mid(5).chopped(1);

    // The file's second node has the number of the first.
    ElementList->Clear();
    // The first node's bytes end where the next "TNode" class name begins; starting the search at
    // 1 skips the first node's own name.
    const QByteArray firstNode = nodeItems.left(nodeItems.indexOf("\x06\x05TNode", 1));
    // A repeated number gives a repeated name, NodeName1. Only the first node stays, with its 9
    // support symbols.
    EXPECT_EQ(load(*NodeList, frame(firstNode + firstNode)),
              "A component named NodeName1 already exists");
    EXPECT_EQ(NodeList->Count(), 1);
    EXPECT_EQ(context.Nodes->childCount(), 1);
    EXPECT_EQ(context.Vinculacao->childCount(), 9);

    // Node 2 is missing now.
    EXPECT_EQ(load(*ElementList, frame(barItems)), "List index out of bounds (-1)");
    EXPECT_EQ(ElementList->Count(), 0);
    EXPECT_EQ(context.Elements->childCount(), 0);
    EXPECT_EQ(context.DLoad->childCount(), 0);

    // Both nodes are restored first, so the only fault left is the repeated bar.
    EXPECT_EQ(load(*NodeList, nodes), "no error");
    EXPECT_EQ(load(*ElementList, frame(barItems + barItems)),
              "A component named LineName1 already exists");
    EXPECT_EQ(ElementList->Count(), 1);
    EXPECT_EQ(context.Elements->childCount(), 1);
    EXPECT_EQ(context.MemberOrientation->childCount(), 1);
}

TEST_F(ListFilesTest, ABarWhosePictureIsMissingLeavesNoTrace) {
    TNode* a = node(0, 0);
    TNode* b = node(1, 0);
    bar(a, b);
    const QByteArray bars = listBytes(*ElementList);
    ElementList->Clear();

    QTemporaryDir emptyInstallation;
    // StartDir points to a folder with no images, so the bar's first texture load fails.
    context.StartDir = emptyInstallation.path();
    EXPECT_EQ(load(*ElementList, bars),
              "Could not open file: " + emptyInstallation.path() + "/images/Local01.bmp");
    EXPECT_EQ(ElementList->Count(), 0);
    for (auto* group : {context.Elements, context.DLoad, context.Rotula, context.MemberOrientation,
                        context.Diagram, context.ColorDiagram})
        EXPECT_EQ(group->childCount(), 0);
    // Nothing of the bar remains: no list entry, no scene object in any group and no counter
    // raised past 1.
    EXPECT_EQ(context.ElementCounter, 1);
}

// Cutting a valid file anywhere gives an error, never a crash, and keeps the items that were
// complete before the cut.
TEST_F(ListFilesTest, AFileCutAtAnyByteKeepsTheItemsBeforeTheCut) {
    TNode* a = node(0, 0);
    TNode* b = node(2, 1);
    TNode* c = node(4, 0);
    // Filling in lists and values gives the items different sizes, so the cuts land at varied
    // places.
    a->RWFList = {"P"};
    a->RWRecUX = 0.5;
    bar(a, b)->RWLLocal = {"q"};
    bar(b, c)->RWMat = "Aco";
    auto* t = new TTemp;
    t->SetData("T1", 1, 2, 3);
    TempList->Add(t);
    TempList->Add(new TTemp);

    const QByteArray nodes = listBytes(*NodeList);
    const QByteArray bars = listBytes(*ElementList);
    const QByteArray temps = listBytes(*TempList);
    // Where each item ends: the length of the list's first k items, framing excluded.
    const auto itemEnds = [](const QByteArray& bytes, const char* className) {
        std::vector<int> ends;
        const QByteArray marker = QByteArray("\x06") + char(strlen(className)) + className;
        // Each later occurrence of the class-name string starts a new item, so its position is
        // where the previous item ended. The first item, at 5, is skipped, and the last item ends
        // before the end byte at size − 1.
        for (int at = bytes.indexOf(marker, 5); at != -1; at = bytes.indexOf(marker, at + 1))
            if (at > 5)
                ends.push_back(at);
        ends.push_back(int(bytes.size()) - 1);
        return ends;
    };
    const auto check = [&](auto& list, const QByteArray& bytes, const char* className) {
        const std::vector<int> ends = itemEnds(bytes, className);
        // Tries every prefix from empty to one byte short of the whole file. The last cut loses
        // only the end byte, and it still fails.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            const QString message = load(list, bytes.left(cut));
            EXPECT_TRUE(message == "Stream read error" || message == "Invalid stream format")
                << className << " cut at " << cut << ": " << message.toStdString();
            // An item counts as kept when the cut lies at or past its end; for example, a cut
            // right at the second item's start keeps one.
            int complete = 0;
            for (int end : ends)
                complete += end <= cut ? 1 : 0;
            EXPECT_EQ(list.Count(), complete) << className << " cut at " << cut;
        }
    };
    // Bars are cleared first so that no bar depends on nodes being replaced. The full node list is
    // then reloaded so that the bar cuts can find their nodes.
    ElementList->Clear();
    check(*NodeList, nodes, "TNode");
    load(*NodeList, nodes);
    check(*ElementList, bars, "TElement");
    // After the last cut, the scene group holds exactly as many bars as the list.
    EXPECT_EQ(context.Elements->childCount(), ElementList->Count());
    check(*TempList, temps, "TTemp");
}

} // namespace
