#pragma once

#include "editing/PropertyPanels.h"

class TForm1;

// Steps of the property editor that its commands share.

// Shows the name field and the panel's value fields with their labels, and the buttons; in the
// load panels also the basic load case. A distributed load shows its second pair of values only
// when it is linear, and its choices of type and system are put away.
void ShowValueFields(TForm1& form, PropertyPanel panel);

// Empties the item list down to "Selecione um item..." and adds the names of the panel's list
// (none outside the property panels).
void FillItemList(TForm1& form, std::optional<PropertyPanel> panel);

// The list position of the record chosen in the item list, or -1 for "Selecione um item...". An
// item list made before New or Open refilled the lists may name a record that has moved or gone:
// the record is then found by its name, and a name no longer in the list gives -1.
int ChosenRecord(const TForm1& form, PropertyPanel panel);

// "Aplicar na seleção" (toAll false) and "Aplicar para todos" (toAll true).
void ApplyChosenItem(TForm1& form, PropertyPanel panel, bool toAll);
