#pragma once

#include <QString>

#include <ostream>

// Failed comparisons of texts and text lists show the texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
