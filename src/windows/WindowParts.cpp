#include "windows/WindowParts.h"

#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace zorvan {

QFont ToolWindowFont() {
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPointSize(9);
  return font;
}

QPushButton* ToolButton(const char* objectName, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAutoDefault(false);
  return button;
}

QLabel* FieldCaption(const QString& text, QWidget* field) {
  auto* label = new QLabel(text);
  label->setBuddy(field);
  field->setAccessibleName(text.trimmed());
  return label;
}

QPlainTextEdit* ReadOnlyPane(const char* objectName, QWidget* parent) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setObjectName(QString::fromLatin1(objectName));
  pane->setReadOnly(true);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return pane;
}

void ShowPaneLines(QPlainTextEdit* pane, const QStringList& lines) {
  pane->setPlainText(lines.join(QChar(u'\n')));
  pane->moveCursor(QTextCursor::Start);
  pane->verticalScrollBar()->setValue(0);
}

QStringList PaneLines(const QPlainTextEdit* pane) {
  const QString text = pane->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(QChar(u'\n'));
}

void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = window->screen()) {
    window->move(screen->availableGeometry().center() - window->rect().center());
  }
}

void PlaceNewWindow(QWidget* window, QWidget* anchor) {
  // How far each new window of a kind steps from the last one.
  constexpr int kStep = 28;
  static QHash<QByteArray, QPointer<QWidget>> lastOfKind;
  const QByteArray kind = window->metaObject()->className();
  QPointer<QWidget>& last = lastOfKind[kind];

  const QScreen* screen = anchor != nullptr ? anchor->screen() : window->screen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
  QPoint topLeft;
  const bool stepped = last && last != window && last->isVisible();
  if (stepped) {
    topLeft = last->pos() + QPoint(kStep, kStep);
  } else if (anchor != nullptr && anchor->isVisible()) {
    topLeft = anchor->window()->geometry().center() - window->rect().center();
  } else {
    topLeft = area.center() - window->rect().center();
  }
  if (!area.isEmpty()) {
    // A step off the right or bottom edge starts again at the top left.
    if (stepped && (topLeft.x() + window->width() > area.right() ||
                    topLeft.y() + window->height() > area.bottom())) {
      topLeft = area.topLeft() + QPoint(kStep, kStep);
    }
    // On the screen as far as the window fits on it.
    topLeft.setX(
        qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - window->width())));
    topLeft.setY(
        qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() - window->height())));
  }
  window->move(topLeft);
  last = window;
}

}  // namespace zorvan
