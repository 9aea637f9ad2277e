#pragma once

#include <QApplication>
#include <QList>
#include <QRegularExpression>
#include <QString>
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

// A menu entry's caption without its access letter: "保存起名(&S)" reads "保存起名".
inline QString PlainCaption(QString caption) {
  static const QRegularExpression kAccessLetter(QStringLiteral("\\(&.\\)$"));
  return caption.remove(kAccessLetter);
}

}  // namespace zorvan::testing
