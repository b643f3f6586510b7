#include "project/ProjectFamily.h"

#include "model/Element.h"
#include "model/ListFiles.h"
#include "model/ModelLists.h"
#include "model/Node.h"

void SaveModelListFiles(const QString& base) {
    SaveListToFile(*MaterialList, base + "_m.lib");
    SaveListToFile(*SectionList, base + "_s.lib");
    SaveListToFile(*CLoadList, base + "_c.lib");
    SaveListToFile(*DLoadList, base + "_d.lib");
    SaveListToFile(*TempList, base + "_t.lib");
    SaveListToFile(*NodeList, base + "_n.lib");
    SaveListToFile(*ElementList, base + "_e.lib");
}

void LoadPropertyListFiles(const QString& base) {
    LoadListFromFile(*MaterialList, base + "_m.lib");
    LoadListFromFile(*SectionList, base + "_s.lib");
    LoadListFromFile(*CLoadList, base + "_c.lib");
    LoadListFromFile(*DLoadList, base + "_d.lib");
    LoadListFromFile(*TempList, base + "_t.lib");
}

void LoadNodeAndBarFiles(const QString& base) {
    LoadListFromFile(*NodeList, base + "_n.lib");
    LoadListFromFile(*ElementList, base + "_e.lib");
}
