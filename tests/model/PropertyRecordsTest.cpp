/*
 * Tests how the property records stream and how the model lists behave. Each record writes its
 * fields with TWriter in a fixed order, compared byte for byte against hand-written calls, and
 * reads them back with TReader. A cut stream raises the reader's korv::Error. FindByName returns
 * the first exact match. TSObjectList owns its items: Clear frees them front to back, Delete
 * removes without freeing, and Items throws when out of bounds. CreateModelLists keeps lists
 * already made, and FindClass matches stored class names regardless of case.
 */
#include "StreamBytes.h"

#include "model/ClassRegistry.h"
#include "model/ModelLists.h"
#include "model/PropertyRecords.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A fresh record is filled only by ReadFrom, so a round trip shows what the reader restores.
template <class T> std::unique_ptr<T> readBack(const QByteArray& bytes) {
    auto record = std::make_unique<T>();
    readBytes(bytes, [&](TReader& r) { record->ReadFrom(r); });
    return record;
}

TEST(PropertyRecordsTest, MaterialStreamsInFieldOrder) {
    TMaterial m;
    m.SetData("Aço", 2.05e8, 78.5, 1.2e-5);
    // A material writes its name, then three floats in SetData order.
    EXPECT_EQ(written([&](TWriter& w) { m.WriteTo(w); }), written([](TWriter& w) {
                  w.WriteString("Aço");
                  w.WriteFloat(2.05e8);
                  w.WriteFloat(78.5);
                  w.WriteFloat(1.2e-5);
              }));
    const auto back = readBack<TMaterial>(written([&](TWriter& w) { m.WriteTo(w); }));
    EXPECT_EQ(back->RWName, "Aço");
    EXPECT_EQ(back->RWYoung, 2.05e8);
    EXPECT_EQ(back->RWWeight, 78.5);
    EXPECT_EQ(back->RWCDT, 1.2e-5);
}

TEST(PropertyRecordsTest, SectionStreamsHeightBeforeInertia) {
    TSection s;
    // SetData takes area, inertia, height and CG, as the asserts show, yet the stream writes
    // height before inertia: 1, 3, 2, 4.
    s.SetData("S1", 1, 2, 3, 4);
    EXPECT_EQ(s.RWInercia, 2);
    EXPECT_EQ(s.RWHeight, 3);
    const QByteArray bytes = written([&](TWriter& w) { s.WriteTo(w); });
    EXPECT_EQ(bytes, written([](TWriter& w) {
                  w.WriteString("S1");
                  for (double v : {1.0, 3.0, 2.0, 4.0})
                      w.WriteFloat(v);
              }));
    // Reading back puts each value in its own field, so ReadFrom swaps the same two values back.
    const auto back = readBack<TSection>(bytes);
    EXPECT_EQ(back->RWArea, 1);
    EXPECT_EQ(back->RWInercia, 2);
    EXPECT_EQ(back->RWHeight, 3);
    EXPECT_EQ(back->RWCG, 4);
}

TEST(PropertyRecordsTest, LoadRecordsStreamInFieldOrder) {
    TCLoad c;
    // SetData order is name, Fx, Fy, Mz and group, and only the group is written as an integer.
    c.SetData("P", -10, 0.1, 5, 3);
    EXPECT_EQ(written([&](TWriter& w) { c.WriteTo(w); }), written([](TWriter& w) {
                  w.WriteString("P");
                  w.WriteFloat(-10);
                  w.WriteFloat(0.1);
                  w.WriteFloat(5);
                  w.WriteInteger(3);
              }));
    const auto cb = readBack<TCLoad>(written([&](TWriter& w) { c.WriteTo(w); }));
    EXPECT_EQ(cb->RWFx, -10);
    EXPECT_EQ(cb->RWFy, 0.1);
    EXPECT_EQ(cb->RWMz, 5);
    EXPECT_EQ(cb->RWGroup, 3);

    // TULoad is filled field by field, and its RWCS and group are integers around two floats.
    TULoad u;
    u.RWName = "U";
    u.RWCS = 1;
    u.RWQ1 = 1.5;
    u.RWQ2 = 2.5;
    u.RWGroup = 2;
    EXPECT_EQ(written([&](TWriter& w) { u.WriteTo(w); }), written([](TWriter& w) {
                  w.WriteString("U");
                  w.WriteInteger(1);
                  w.WriteFloat(1.5);
                  w.WriteFloat(2.5);
                  w.WriteInteger(2);
              }));
    const auto ub = readBack<TULoad>(written([&](TWriter& w) { u.WriteTo(w); }));
    EXPECT_EQ(ub->RWCS, 1);
    EXPECT_EQ(ub->RWQ1, 1.5);
    EXPECT_EQ(ub->RWQ2, 2.5);
    EXPECT_EQ(ub->RWGroup, 2);

    TLLoad l;
    // Inferred from the read-back: name, CS, CT, then Q11, Q12, Q21, Q22 as floats, then the
    // group.
    l.SetData("q", 1, 1, 0.5, -2, 0.25, -4, 20);
    EXPECT_EQ(written([&](TWriter& w) { l.WriteTo(w); }), written([](TWriter& w) {
                  w.WriteString("q");
                  w.WriteInteger(1);
                  w.WriteInteger(1);
                  for (double v : {0.5, -2.0, 0.25, -4.0})
                      w.WriteFloat(v);
                  w.WriteInteger(20);
              }));
    const auto lb = readBack<TLLoad>(written([&](TWriter& w) { l.WriteTo(w); }));
    EXPECT_EQ(lb->RWCS, 1);
    EXPECT_EQ(lb->RWCT, 1);
    EXPECT_EQ(lb->RWQ11, 0.5);
    EXPECT_EQ(lb->RWQ12, -2);
    EXPECT_EQ(lb->RWQ21, 0.25);
    EXPECT_EQ(lb->RWQ22, -4);
    EXPECT_EQ(lb->RWGroup, 20);

    TTemp t;
    // Temperatures Ti and Tf are floats, followed by an integer group.
    t.SetData("T1", 10, 20, 1);
    EXPECT_EQ(written([&](TWriter& w) { t.WriteTo(w); }), written([](TWriter& w) {
                  w.WriteString("T1");
                  w.WriteFloat(10);
                  w.WriteFloat(20);
                  w.WriteInteger(1);
              }));
    const auto tb = readBack<TTemp>(written([&](TWriter& w) { t.WriteTo(w); }));
    EXPECT_EQ(tb->RWTi, 10);
    EXPECT_EQ(tb->RWTf, 20);
    EXPECT_EQ(tb->RWGroup, 1);
}

TEST(PropertyRecordsTest, ARecordEndingEarlyFailsWithTheReadersError) {
    TTemp t;
    t.SetData("T1", 10, 20, 1);
    QByteArray bytes = written([&](TWriter& w) { t.WriteTo(w); });
    // Dropping the last byte cuts the trailing group integer short.
    bytes.chop(1);
    QString message;
    try {
        readBack<TTemp>(bytes);
    } catch (const korv::Error& e) {
        message = e.message();
    }
    // The message comes from the reader, not from TTemp.
    EXPECT_EQ(message, "Stream read error");
}

TEST(PropertyRecordsTest, FindByNameComparesExactlyAndTakesTheFirst) {
    TSObjectList<TMaterial> list;
    // An empty list gives -1.
    EXPECT_EQ(FindByName(list, "Aco"), -1);
    for (const char* name : {"Aco", "Concreto", "Aco"}) {
        auto* m = new TMaterial;
        m->SetData(name, 1, 2, 3);
        list.Add(m);
    }
    // "Aco" sits at positions 0 and 2, and the first is returned.
    EXPECT_EQ(FindByName(list, "Aco"), 0);
    EXPECT_EQ(FindByName(list, "Concreto"), 1);
    // Case, a trailing space and an empty name each give -1.
    EXPECT_EQ(FindByName(list, "aco"), -1);
    EXPECT_EQ(FindByName(list, "Aco "), -1);
    EXPECT_EQ(FindByName(list, ""), -1);
}

// Records which probes were freed, in order.
struct Probe {
    // Holds a reference to the log, which must outlive the probe.
    Probe(std::vector<int>& log, int id) : log(log), id(id) {}
    ~Probe() { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

TEST(PropertyRecordsTest, ClearingAListFreesItsItemsFrontToBack) {
    std::vector<int> freed;
    TSObjectList<Probe> list;
    // Clearing an empty list is allowed and leaves the count at 0.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    for (int id : {1, 2, 3})
        list.Add(new Probe(freed, id));
    list.Clear();
    EXPECT_EQ(freed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Count(), 0);

    // Filled again; Delete hands the item back without freeing it.
    list.Add(new Probe(freed, 4));
    list.Add(new Probe(freed, 5));
    // The unique_ptr takes the item before Delete. It is freed only when the test ends, so freed
    // still holds three ids.
    std::unique_ptr<Probe> taken(list[0]);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0]->id, 5);
    EXPECT_EQ(freed.size(), 3u);
}

TEST(PropertyRecordsTest, AListIndexOutOfBoundsIsAnError) {
    TSObjectList<TTemp> list;
    list.Add(new TTemp);
    // Both -1 and Count(), here 1, are out of bounds, and the message carries the index.
    for (int index : {-1, 1}) {
        QString message;
        try {
            list.Items(index);
        } catch (const korv::Error& e) {
            message = e.message();
        }
        EXPECT_EQ(message, QString("List index out of bounds (%1)").arg(index));
    }
}

TEST(PropertyRecordsTest, TheModelListsAreMadeOnceAndKept) {
    // The lists are shared globals, and a second call keeps the pointers made by the first.
    CreateModelLists();
    auto* nodes = NodeList;
    auto* temps = TempList;
    CreateModelLists();
    EXPECT_EQ(NodeList, nodes);
    EXPECT_EQ(TempList, temps);
    for (const void* list : {(const void*)NodeList, (const void*)ElementList,
                             (const void*)MaterialList, (const void*)SectionList,
                             (const void*)CLoadList, (const void*)DLoadList, (const void*)TempList})
        EXPECT_NE(list, nullptr);
}

TEST(PropertyRecordsTest, StoredClassNamesFindTheirClassWhateverTheirCase) {
    // The registry keeps the registration order of eight classes.
    EXPECT_EQ(RegisteredClasses(), (QStringList{"TNode", "TElement", "TMaterial", "TSection",
                                                "TCLoad", "TULoad", "TLLoad", "TTemp"}));
    const struct {
        const char* stored;
        const char* found;
    } cases[] = {
        {"TNode", "TNode"},   {"tnode", "TNode"}, {"TELEMENT", "TElement"},
        {"tUlOaD", "TULoad"}, {"TTemp", "TTemp"}, {"TTemps", ""},
        {"TGeneral", ""},     {"", ""},           {"TNodé", ""},
    };
    // Only the case may differ. A longer name, an unregistered class, an empty name or an accented
    // letter gives "".
    for (const auto& c : cases)
        EXPECT_EQ(FindClass(QString::fromUtf8(c.stored)), c.found) << c.stored;
}

} // namespace
