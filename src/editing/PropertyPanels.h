#pragma once

#include <QStringList>

#include <optional>

// The five tool panels that host the property editor, by their index in the tool-panel column,
// and what their value fields hold.
enum class PropertyPanel {
    Materials = 1,
    Sections = 2,
    NodalLoads = 4,
    DistributedLoads = 5,
    Temperatures = 6,
};

// The property panel at a tool-panel index; none for "Geometria", "Vinculação" and "Rótulas".
std::optional<PropertyPanel> PropertyPanelAt(int toolPanelIndex);

// The actions of the editor's action tree, by their action number.
enum class PropertyAction { New = 0, Edit = 1, Delete = 2, ApplyToSelection = 3, ApplyToAll = 4 };

// How many of the four value fields the panel fills (a uniform distributed load fills all four
// from two shown fields).
int ValueFieldCount(PropertyPanel panel);

// The labels of the panel's value fields, in field order; a distributed load is labelled for its
// type (the second pair is hidden while it is uniform).
QStringList ValueLabels(PropertyPanel panel, bool linear);

// Loads and temperature effects belong to a basic load case.
bool HasLoadCase(PropertyPanel panel);

// Materials and sections take no negative values.
bool AllowsNegatives(PropertyPanel panel);
