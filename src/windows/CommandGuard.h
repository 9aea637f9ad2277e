#pragma once

#include <QWidget>
#include <functional>
#include <utility>

namespace zorvan {

// Runs one user command so that no error escapes into Qt's event loop: a
// SilentAbort ends the command without a word; any other error ends it with the
// error report (a modal box with the error text), and the window stays usable.
void RunGuarded(QWidget* parent, const std::function<void()>& command);

// The same as a slot: connect(button, &QPushButton::clicked, this,
// Guarded(this, [this] { ... })).
template <class Command>
auto Guarded(QWidget* parent, Command command) {
  return [parent, command = std::move(command)]() { RunGuarded(parent, command); };
}

}  // namespace zorvan
