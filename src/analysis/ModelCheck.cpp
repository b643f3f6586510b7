/*
 * Returns the first reason a model cannot be processed: no elements at all, then any bar without a
 * material or section name. Returns an empty string when both checks pass.
 */
#include "analysis/ModelCheck.h"

#include "model/Element.h"

#include <algorithm>

QString ModelCheckMessage(const TSObjectList<TElement>& elements) {
    if (elements.Count() == 0)
        return "Não existem Elementos definitos";
    const bool complete = std::all_of(elements.begin(), elements.end(), [](const TElement* bar) {
        return !bar->RWMat.isEmpty() && !bar->RWSec.isEmpty();
    });
    if (!complete)
        return "Faltando definição de Material e/ou Seção Transversal para um ou mais Elementos";
    return {};
}
