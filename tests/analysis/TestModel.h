/*
 * Builds a small structural model in lists the test holds itself, one record per helper call, each
 * helper filling the new record, appending it to its own list and returning the pointer so a test
 * can adjust it further. view() packs the seven lists into an AnalysisModel for an analysis run.
 * moveToProgramLists() instead hands every item to the program-wide lists, leaving the seven local
 * lists empty. The program's lists must exist before that call.
 */
#pragma once

#include "analysis/AnalysisModel.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"

// A model of its own lists, built item by item, with the references an analysis run reads.
class TestModel {
public:
    // The number goes into RWIndex as given and z is always 0, so every node lies in the XY plane.
    TNode* node(qint32 number, float x, float y) {
        auto* node = new TNode;
        node->setPosition(x, y, 0.0f);
        node->RWIndex = number;
        nodes.Add(node);
        return node;
    }
    // A frame element unless both ends are hinged.
    TElement* element(qint32 number, qint32 start, qint32 end, qint32 rotI = 0, qint32 rotF = 0) {
        // start and end are stored unchanged in RWNodeI and RWNodeF; nothing here checks that they
        // name nodes already built.
        auto* element = new TElement;
        element->RWIndex = number;
        element->RWNodeI = start;
        element->RWNodeF = end;
        element->RWRotI = rotI;
        element->RWRotF = rotF;
        elements.Add(element);
        return element;
    }
    TMaterial* material(const QString& name, double young, double weight, double cdt) {
        auto* record = new TMaterial;
        // Each record helper passes its arguments to SetData unchanged and in the same order.
        record->SetData(name, young, weight, cdt);
        materials.Add(record);
        return record;
    }
    TSection* section(const QString& name, double area, double inercia, double height, double cg) {
        auto* record = new TSection;
        record->SetData(name, area, inercia, height, cg);
        sections.Add(record);
        return record;
    }
    TCLoad* nodalLoad(const QString& name, double fx, double fy, double mz, qint32 group) {
        auto* record = new TCLoad;
        record->SetData(name, fx, fy, mz, group);
        cloads.Add(record);
        return record;
    }
    TLLoad* distributedLoad(const QString& name, double q11, double q12, double q21, double q22,
                            qint32 group) {
        auto* record = new TLLoad;
        // Only the four intensities and the group vary; the two values ahead of them are the same
        // for every distributed load built here.
        record->SetData(name, 0, 1, q11, q12, q21, q22, group);
        dloads.Add(record);
        return record;
    }
    TTemp* temperature(const QString& name, double ti, double tf, qint32 group) {
        auto* record = new TTemp;
        record->SetData(name, ti, tf, group);
        temps.Add(record);
        return record;
    }

    AnalysisModel view() const {
        // The lists are given in the order nodes, elements, materials, sections, nodal loads,
        // distributed loads, temperatures, which the braces match against AnalysisModel's own
        // order.
        return {nodes, elements, materials, sections, cloads, dloads, temps};
    }

    // Hands every item over to the program's model lists, which then own them.
    void moveToProgramLists() {
        // The program lists are dereferenced here, so they must already have been created, as
        // CreateModelLists does in the app fixture.
        moveItems(nodes, *NodeList);
        moveItems(elements, *ElementList);
        moveItems(materials, *MaterialList);
        moveItems(sections, *SectionList);
        moveItems(cloads, *CLoadList);
        moveItems(dloads, *DLoadList);
        moveItems(temps, *TempList);
    }

    TSObjectList<TNode> nodes;
    TSObjectList<TElement> elements;
    TSObjectList<TMaterial> materials;
    TSObjectList<TSection> sections;
    TSObjectList<TCLoad> cloads;
    TSObjectList<TLLoad> dloads;
    TSObjectList<TTemp> temps;

private:
    // Items are appended after whatever the target already holds, and index 0 is always taken so
    // their order is kept: from [a, b, c] ends empty and to gains a, b, c in that order.
    template <class T> static void moveItems(TSObjectList<T>& from, TSObjectList<T>& to) {
        while (from.Count() > 0) {
            to.Add(from[0]);
            from.Delete(0);
        }
    }
};
