#pragma once

#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

namespace zorvan {

// The one guard every command of every window runs under, so that no error
// escapes into Qt's event loop (where it would end the program): a SilentAbort
// ends the command without a word; any other error ends it with the error
// report (a modal box with the error text), and the window stays usable.
void RunGuarded(QWidget* parent, const std::function<void()>& command);

// The same as a slot, passing on the signal's arguments:
//   connect(button, &QPushButton::clicked, this, Guarded(this, [this] { ... }));
//   connect(spin, &QSpinBox::valueChanged, this, Guarded(this, [this](int v) { ... }));
template <class Command>
auto Guarded(QWidget* parent, Command command) {
  return [parent, command = std::move(command)](auto... args) {
    RunGuarded(parent, [&command, &args...] {
      if constexpr (std::is_invocable_v<Command&, decltype(args)...>) {
        command(args...);
      } else {
        command();
      }
    });
  };
}

}  // namespace zorvan
