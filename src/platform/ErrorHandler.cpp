#include "platform/ErrorHandler.h"

#include "platform/Error.h"
#include "platform/MessageBoxes.h"

#include <new>

namespace korv {

QString errorText(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Error*>(&error))
        return own->message();
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QStringLiteral("Out of memory");
    return QString::fromLocal8Bit(error.what());
}

void showError(const std::exception& error) {
    showErrorMessage(errorText(error));
}

bool runCommand(const std::function<void()>& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        try {
            showError(error);
        } catch (...) {
            // Showing the message failed too (out of memory); the command is over either way.
        }
    }
    return false;
}

} // namespace korv
