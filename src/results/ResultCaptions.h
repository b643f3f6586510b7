#pragma once

#include <QString>
#include <array>

// The legend's heading for a display kind: "Deslocamento X" ... "Momento Fletor".
QString KindCaption(int kind);

// The scale caption: the displacement factor `factor` after " Fator de Escala: " for the
// displacement kinds; the diagrams show no number.
QString ScaleCaption(int kind, double factor);

// The nine value labels of the legend, from `max` at the top down to `min` in eight equal steps,
// each "%12.5f".
std::array<QString, 9> LegendTexts(double max, double min);
