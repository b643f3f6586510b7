/*
 * Gives every property panel one way to reach its global record list, whatever the record class.
 * WithList hands a generic lambda the panel's list (MaterialList, SectionList, CLoadList,
 * DLoadList or TempList). Overloads of Read and Fill convert between each record class and
 * RecordValues, in the order of the panel's value fields. DeleteRecord also calls
 * RemoveReferences, so nodes and bars stop naming a deleted record. Indices go to the lists
 * unchecked, so callers must keep them in range.
 */
#include "editing/PropertyRecordLists.h"

#include "editing/PropertyReferences.h"
#include "model/ModelLists.h"
#include "platform/GeneralFormat.h"

#include <memory>
#include <type_traits>

namespace {

// Runs `action` on the panel's list, whatever its record class.
template <class Action> decltype(auto) WithList(PropertyPanel panel, Action&& action) {
    // With decltype(auto), every return must deduce the same type, so `action` must return one
    // type for all five list classes; a generic lambda returning void, int or RecordValues does.
    switch (panel) {
    case PropertyPanel::Materials:
        return action(*MaterialList);
    case PropertyPanel::Sections:
        return action(*SectionList);
    case PropertyPanel::NodalLoads:
        return action(*CLoadList);
    case PropertyPanel::DistributedLoads:
        return action(*DLoadList);
    case PropertyPanel::Temperatures:
        break;
    }
    // Temperatures breaks out of the switch to reach here, and so does any value that matches no
    // case.
    return action(*TempList); // temperature effects
}

// Materials and sections carry no load case, so their group is 1, the same as the RecordValues
// default.
RecordValues Read(const TMaterial& r) {
    return {{r.RWYoung, r.RWWeight, r.RWCDT}, 1};
}
RecordValues Read(const TSection& r) {
    return {{r.RWArea, r.RWInercia, r.RWHeight, r.RWCG}, 1};
}
RecordValues Read(const TCLoad& r) {
    return {{r.RWFx, r.RWFy, r.RWMz}, r.RWGroup};
}
RecordValues Read(const TLLoad& r) {
    return {{r.RWQ11, r.RWQ12, r.RWQ21, r.RWQ22}, r.RWGroup};
}
RecordValues Read(const TTemp& r) {
    return {{r.RWTi, r.RWTf}, r.RWGroup};
}

// Fills a record through its SetData with its own name (and a distributed load's own system
// and type).
void Fill(TMaterial& r, const RecordValues& v) {
    // Fill reads values[0] up to the record's field count (3, 4, 3, 4 and 2 in the order above),
    // so `v` must hold at least that many.
    r.SetData(r.RWName, v.values[0], v.values[1], v.values[2]);
}
void Fill(TSection& r, const RecordValues& v) {
    r.SetData(r.RWName, v.values[0], v.values[1], v.values[2], v.values[3]);
}
void Fill(TCLoad& r, const RecordValues& v) {
    r.SetData(r.RWName, v.values[0], v.values[1], v.values[2], v.group);
}
void Fill(TLLoad& r, const RecordValues& v) {
    r.SetData(r.RWName, r.RWCS, r.RWCT, v.values[0], v.values[1], v.values[2], v.values[3],
              v.group);
}
void Fill(TTemp& r, const RecordValues& v) {
    r.SetData(r.RWName, v.values[0], v.values[1], v.group);
}

// Only a distributed load has a reference system; every other record gives 0, which
// RemoveReferences uses only for distributed loads.
qint32 ReferenceSystem(const TGeneral& record) {
    const auto* load = dynamic_cast<const TLLoad*>(&record);
    return load ? load->RWCS : 0;
}

} // namespace

int RecordCount(PropertyPanel panel) {
    return WithList(panel, [](const auto& list) { return list.Count(); });
}

QString RecordName(PropertyPanel panel, int index) {
    return WithList(panel, [index](const auto& list) { return list[index]->RWName; });
}

int FindRecord(PropertyPanel panel, const QString& name) {
    return WithList(panel, [&name](const auto& list) { return FindByName(list, name); });
}

RecordValues ValuesOf(PropertyPanel panel, int index) {
    return WithList(panel, [index](const auto& list) { return Read(*list[index]); });
}

// One text per value in field order; a temperature effect, for example, gives two texts.
QStringList ValueTexts(PropertyPanel panel, int index) {
    QStringList texts;
    for (double value : ValuesOf(panel, index).values)
        texts.append(korv::floatToStr(value));
    return texts;
}

void AppendRecord(PropertyPanel panel, const QString& name, const RecordValues& values, qint32 cs,
                  qint32 ct) {
    WithList(panel, [&](auto& list) {
        using Record = std::remove_reference_t<decltype(*list[0])>;
        auto record = std::make_unique<Record>();
        record->RWName = name;
        // The name, system and type are set before Fill because Fill passes them back to SetData
        // from the record itself.
        if constexpr (std::is_same_v<Record, TLLoad>) {
            record->RWCS = cs;
            record->RWCT = ct;
        }
        Fill(*record, values);
        // If Fill throws, the unique_ptr frees the record; release hands it to the list only after
        // it is filled.
        list.Add(record.release());
    });
}

void StoreValues(PropertyPanel panel, int index, const RecordValues& values) {
    // The list is taken as const, but its entries are pointers, so the records they point to can
    // still be filled.
    WithList(panel, [&](const auto& list) { Fill(*list[index], values); });
}

void DeleteRecord(PropertyPanel panel, int index) {
    WithList(panel, [&](auto& list) {
        // The unique_ptr keeps the record's name and system readable after Delete takes it out of
        // the list, and frees the record when the lambda ends.
        std::unique_ptr<TGeneral> record(list[index]);
        list.Delete(index);
        // References are removed only after the list no longer holds the record.
        RemoveReferences(panel, record->RWName, ReferenceSystem(*record));
    });
}
