// Applying the record chosen in the property editor's item list to the selected nodes or bars,
// or to all of them; "Selecione um item..." removes the loads or temperature effects of the
// panel's kind instead.
#include "app/Form1.h"

#include "editing/Form1PropertyEditor.h"
#include "editing/PropertyReferences.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "model/PickedObjects.h"
#include "scene/Group.h"

#include <QComboBox>

namespace {

// Writes the chosen name into an object, or clears it for item 0.
class Assignment {
public:
    Assignment(PropertyPanel panel, const QString& name, bool clearing)
        : panel(panel), name(name), clearing(clearing) {}

    template <class Object> void ApplyTo(Object& object) const {
        if (clearing)
            ClearRecords(panel, object);
        else
            AssignRecord(panel, object, name);
    }

    // Every node or bar of the panel's kind, in list order.
    template <class Object> void ApplyToList(const TSObjectList<Object>& list) const {
        for (Object* object : list)
            ApplyTo(*object);
    }

    // The selected objects of the panel's kind.
    template <class Object>
    void ApplyToPicked(const korv::scene::PickList& selection, const korv::scene::Group* group,
                       const TSObjectList<Object>& list) const {
        ForEachPicked(selection, group, list, [this](Object& object) { ApplyTo(object); });
    }

private:
    PropertyPanel panel;
    QString name;
    bool clearing;
};

bool HasNoneToClear(PropertyPanel panel) {
    return panel == PropertyPanel::Materials || panel == PropertyPanel::Sections;
}

} // namespace

void ApplyChosenItem(TForm1& form, PropertyPanel panel, bool toAll) {
    const bool clearing = form.itemList->currentIndex() == 0;
    if (clearing && HasNoneToClear(panel))
        return;
    // An item list made before New or Open may name a record the list no longer holds.
    if (!clearing && ChosenRecord(form, panel) < 0)
        return;
    const Assignment assignment(panel, form.itemList->currentText(), clearing);
    const bool toNodes = AppliesToNodes(panel);
    if (toAll) {
        toNodes ? assignment.ApplyToList(*NodeList) : assignment.ApplyToList(*ElementList);
    } else {
        if (!form.Selection || form.Selection->isEmpty())
            return;
        if (toNodes)
            assignment.ApplyToPicked(*form.Selection, form.Nodes, *NodeList);
        else
            assignment.ApplyToPicked(*form.Selection, form.Elements, *ElementList);
    }
}
