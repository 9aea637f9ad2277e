#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

namespace zorvan::testing {

// The visible top-level windows of one class, in the order Qt lists them.
template <class Window>
QList<Window*> OpenWindows() {
  QList<Window*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
      windows << window;
    }
  }
  return windows;
}

}  // namespace zorvan::testing
