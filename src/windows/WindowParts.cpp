#include "windows/WindowParts.h"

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

}  // namespace zorvan
