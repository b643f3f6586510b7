#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace korv {

// The text of an error as the user sees it: the message of an Error, a plain description
// otherwise.
QString errorText(const std::exception& error);

// The application's default handler: shows the error's message in an error box.
void showError(const std::exception& error);

// Runs the body of a command at its boundary with the event loop: an error that ends the command
// is shown by the default handler and goes no further. Returns true when the body ran to its end.
bool runCommand(const std::function<void()>& body) noexcept;

} // namespace korv
