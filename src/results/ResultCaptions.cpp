/*
 * Texts for the result legend: the heading of a display kind (negative kinds are displacements),
 * the scale caption, and nine evenly spaced value labels.
 */
#include "results/ResultCaptions.h"

#include "platform/GeneralFormat.h"
#include "platform/ReportFormat.h"

QString KindCaption(int kind) {
    switch (kind) {
    case -1:
        return "Deslocamento X";
    case -2:
        return "Deslocamento Y";
    case -3:
        return "Rotação Z";
    case 1:
        return "Força Normal";
    case 2:
        return "Força Cortante";
    default:
        // Every kind not listed above, including 0 and anything above 2, gets this caption.
        return "Momento Fletor";
    }
}

QString ScaleCaption(int kind, double factor) {
    const QString caption = " Fator de Escala: ";
    return kind < 0 ? caption + korv::floatToStr(factor) : caption;
}

std::array<QString, 9> LegendTexts(double max, double min) {
    std::array<QString, 9> texts;
    texts[0] = korv::formatFixed(max, 12, 5);
    for (int j = 2; j <= 8; ++j)
        texts[std::size_t(j - 1)] = korv::formatFixed(max - (max - min) * (j - 1) / 8, 12, 5);
    texts[8] = korv::formatFixed(min, 12, 5);
    return texts;
}
