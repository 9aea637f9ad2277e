#include "windows/WindowParts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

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

namespace {

// Presses a window's main button on Enter or Return in the inputs it watches.
class EnterPresser : public QObject {
 public:
  EnterPresser(QAbstractButton* button, QObject* parent) : QObject(parent), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        modifiers != Qt::NoModifier) {
      return QObject::eventFilter(watched, event);
    }
    if (!button_ || !button_->isVisible() || !button_->isEnabled()) return true;
    // As with a click, the field is left first, so what leaving it checks or
    // completes is done before the command runs; then the focus comes back.
    QPointer<QWidget> field = qobject_cast<QWidget*>(watched);
    button_->setFocus(Qt::OtherFocusReason);
    button_->click();
    if (field && button_ && button_->hasFocus()) field->setFocus(Qt::OtherFocusReason);
    return true;
  }

 private:
  QPointer<QAbstractButton> button_;
};

// Keeps Tab and Shift+Tab out of an editable pane: they move to the next or
// previous stop of the window, and type nothing when the pane is its only stop.
class TabLeaver : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const bool back = key->key() == Qt::Key_Backtab ||
                      (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if ((!forward && !back) || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      return QObject::eventFilter(watched, event);
    }
    auto* pane = static_cast<QWidget*>(watched);
    for (QWidget* next = Step(pane, forward); next != pane; next = Step(next, forward)) {
      if (next->window() == pane->window() && next->isVisible() && next->isEnabled() &&
          (next->focusPolicy() & Qt::TabFocus) && next->focusProxy() == nullptr) {
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        break;
      }
    }
    return true;
  }

 private:
  static QWidget* Step(QWidget* widget, bool forward) {
    return forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
  }
};

template <class Pane>
void MakeTabbable(Pane* pane) {
  pane->setTabChangesFocus(true);
  pane->installEventFilter(new TabLeaver(pane));
  pane->setFocusPolicy(Qt::StrongFocus);
  if (pane->isReadOnly()) {
    pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
}

}  // namespace

QLabel* FieldCaption(const QString& text, QWidget* field) {
  auto* label = new QLabel(text);
  label->setBuddy(field);
  NameField(field, text.trimmed());
  return label;
}

void NameField(QWidget* field, const QString& name) {
  field->setAccessibleName(name);
  if (auto* list = qobject_cast<QComboBox*>(field); list != nullptr && list->lineEdit()) {
    list->lineEdit()->setAccessibleName(name);
  }
}

QPlainTextEdit* ReadOnlyPane(const char* objectName, QWidget* parent) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setObjectName(QString::fromLatin1(objectName));
  pane->setReadOnly(true);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TabThroughPane(pane);
  return pane;
}

void TabThroughPane(QPlainTextEdit* pane) { MakeTabbable(pane); }
void TabThroughPane(QTextEdit* pane) { MakeTabbable(pane); }

void PressOnEnter(QWidget* window, QAbstractButton* button) {
  auto* presser = new EnterPresser(button, window);
  const QList<QWidget*> inputs = window->findChildren<QWidget*>();
  for (QWidget* input : inputs) {
    // A list's or date field's own edit passes its keys to the list or field.
    const bool inner = qobject_cast<QComboBox*>(input->parentWidget()) != nullptr ||
                       qobject_cast<QAbstractSpinBox*>(input->parentWidget()) != nullptr;
    if (inner) continue;
    if (qobject_cast<QLineEdit*>(input) || qobject_cast<QComboBox*>(input) ||
        qobject_cast<QAbstractSpinBox*>(input) || qobject_cast<QCheckBox*>(input) ||
        qobject_cast<QRadioButton*>(input)) {
      input->installEventFilter(presser);
    }
  }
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
