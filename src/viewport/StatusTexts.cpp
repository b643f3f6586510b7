#include "viewport/StatusTexts.h"

#include <vector>

namespace {

QString Coordinate(double value) {
    QString text = QString::asprintf("%1.8f", value);
    // -0.0, or a tiny negative value, would read "-0.00000000".
    if (text.startsWith('-') && text.count('0') == text.size() - 2)
        text.remove(0, 1);
    return text;
}

} // namespace

QString CoordinateText(double x, double y) {
    return " X = " + Coordinate(x) + " | Y = " + Coordinate(y);
}

QString BarHoverText(const QString& material, const QString& section) {
    QString text;
    if (!material.isEmpty())
        text += "Material: " + material;
    if (!material.isEmpty() && !section.isEmpty())
        text += " | ";
    if (!section.isEmpty())
        text += "Seção: " + section;
    return text;
}

// Every frame labels every node and bar, so each label text is made once and kept.
QString NumberLabel(int shownNumber) {
    static std::vector<QString> labels;
    if (shownNumber < 0)
        return QString::asprintf("%5.0f", double(shownNumber));
    const auto index = std::size_t(shownNumber);
    while (labels.size() <= index)
        labels.push_back(QString::asprintf("%5.0f", double(labels.size())));
    return labels[index];
}
