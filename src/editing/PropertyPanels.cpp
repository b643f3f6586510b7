/*
 * Maps tool panel indices to property panels and holds each panel's value captions, from which the
 * field count follows.
 */
#include "editing/PropertyPanels.h"

std::optional<PropertyPanel> PropertyPanelAt(int toolPanelIndex) {
    switch (toolPanelIndex) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
        // The five indices that are property panels double as the enum's values. Any other index,
        // such as 3, gets no property editor.
        return PropertyPanel(toolPanelIndex);
    default:
        return std::nullopt;
    }
}

int ValueFieldCount(PropertyPanel panel) {
    // The count comes from the linear captions, so distributed loads give 4 even when uniform.
    // ShowValueFields then cuts a uniform load down to 2.
    return int(ValueLabels(panel, true).size());
}

QStringList ValueLabels(PropertyPanel panel, bool linear) {
    switch (panel) {
    case PropertyPanel::Materials:
        return {"Módulo de Elasticidade:", "Peso Específico:", "Coef. de Dilat. Térmica:"};
    case PropertyPanel::Sections:
        return {"Área:", "Mom. de Inércia:", "Altura:", "Posição do C.G.:"};
    case PropertyPanel::NodalLoads:
        return {"Fx:", "Fy:", "Mz:"};
    case PropertyPanel::DistributedLoads:
        if (linear)
            return {"Q1X:", "Q1Y:", "Q2X:", "Q2Y:"};
        return {"QX:", "QY:", "Q2X:", "Q2Y:"};
    case PropertyPanel::Temperatures:
        return {"Ti:", "Ts:"};
    }
    return {};
}

bool HasLoadCase(PropertyPanel panel) {
    return panel != PropertyPanel::Materials && panel != PropertyPanel::Sections;
}

bool AllowsNegatives(PropertyPanel panel) {
    return HasLoadCase(panel);
}
