// The result drawings of result view: for the chosen combination and display kind, every bar's
// deformed shape or internal-force diagram, its colour line, and the legend.
#include "app/Form1.h"
#include "app/controls/Panel.h"
#include "app/controls/SpinEdit.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "results/BarResultLines.h"
#include "results/CombinationResults.h"
#include "results/ResultCaptions.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <utility>

using korv::scene::Color;
using korv::scene::Lines;

namespace {

// The selector never names a combination beyond the table. Lowering it is part of this redraw,
// not a change of its own.
void LimitToCombinations(TSpinEdit& selector, int combinations) {
    if (selector.value() > combinations) {
        const QSignalBlocker quiet(&selector);
        selector.setValue(combinations);
    }
}

void ShowCaptions(TForm1& form, int kind, const std::optional<Extremes>& range) {
    form.legendCaption->setText(KindCaption(kind));
    form.scaleBox->SetCaption(ScaleCaption(kind, form.scaleSlider->value() / 10.0));
    const std::array<QString, 9> texts =
        range ? LegendTexts(range->max, range->min) : std::array<QString, 9>{};
    for (std::size_t j = 0; j < texts.size(); ++j)
        form.LV[j]->setText(texts[j]);
}

void ClearResultLines(TElement& bar) {
    for (Lines* line : {bar.RWFinalPos, bar.RWDiagram, bar.RWDBorderI, bar.RWDBorderF,
                        bar.RWDBorderM, bar.RWColorDiagram})
        line->clearVertices();
}

// Each line filled in one step: a large model's result drawing sets some half a million lines.
void ShowResultLines(TElement& bar, BarResultLines lines) {
    bar.RWFinalPos->setVertices(std::move(lines.finalPosition));
    bar.RWDiagram->setVertices(std::move(lines.diagram));
    bar.RWDBorderI->setVertices(std::move(lines.borderStart));
    bar.RWDBorderF->setVertices(std::move(lines.borderEnd));
    bar.RWDBorderM->clearVertices(); // no kind draws it
    std::vector<Color> colors;
    colors.reserve(lines.colors.size());
    for (const RampColor& c : lines.colors)
        colors.push_back({float(c.R), float(c.G), float(c.B), 0.0f});
    bar.RWColorDiagram->setVertices(std::move(lines.colorLine), colors);
}

BarEnds EndsOf(const TElement& bar) {
    return {bar.vertex(0), bar.vertex(1), bar.RWComp};
}

} // namespace

void TForm1::redrawResultDiagrams(DisplayKind shown) {
    displayKind = shown;
    const int kind = int(shown);
    LimitToCombinations(*combinationSelector, loadCases.combinationCount());
    const CombinationResults results(Results, combinationSelector->value() - 1);
    if (shown == DisplayKind::DisplacementX)
        displacementXButton->setChecked(true);

    const std::optional<Extremes> range = results.extremes(kind);
    if (ElementList->Count() > 0)
        ShowCaptions(*this, kind, range);
    const double scale =
        kind < 0 ? scaleSlider->value() / 10.0 : results.diagramScale(kind, scaleSlider->value());
    for (int i = 0; i < ElementList->Count(); ++i) {
        TElement& bar = *(*ElementList)[i];
        // A bar the last run left no results for keeps its lines empty.
        const std::optional<BarRows> rows = results.bar(i);
        if (rows && range)
            ShowResultLines(bar, DrawBarResults(EndsOf(bar), *rows, kind, scale, *range));
        else
            ClearResultLines(bar);
    }
}
