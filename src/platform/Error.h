#pragma once

#include <QString>
#include <stdexcept>

namespace korv {

// The one error type of the program. It carries the exact text that the user is shown, so that
// the boundary that catches it only has to show it.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    const QString& message() const { return text; }

private:
    QString text;
};

} // namespace korv
