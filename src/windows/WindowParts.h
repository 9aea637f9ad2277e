#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace zorvan {

// Small pieces the tool windows share.

// The font of the tool windows: one CJK family at 9 points, so every screen and
// screenshot renders alike.
QFont ToolWindowFont();

// A button that is never the dialog's default (Enter in a field must not press it).
QPushButton* ToolButton(const char* objectName, const QString& caption, QWidget* parent = nullptr);

// A label a person reads beside a field; it also names the field for assistive tools.
QLabel* FieldCaption(const QString& text, QWidget* field);

// Names a field for assistive tools. An editable list is read by its edit
// field, so that field gets the name too.
void NameField(QWidget* field, const QString& name);

// A read-only pane of text lines with a vertical scroll bar, one stop of the
// Tab order (see TabThroughPane).
QPlainTextEdit* ReadOnlyPane(const char* objectName, QWidget* parent = nullptr);

// Makes a pane of text one stop of the Tab order that Tab and Shift+Tab leave
// again (no tab character is typed into it). A read-only pane gets a caret the
// arrow keys move, so its lines can be read and selected without a mouse.
void TabThroughPane(QPlainTextEdit* pane);
void TabThroughPane(QTextEdit* pane);

// Enter or Return in any input of `window` (text fields, lists, date fields,
// check and radio boxes) presses `button`, and does nothing else there. Called
// once the window's inputs exist.
void PressOnEnter(QWidget* window, QAbstractButton* button);

// Shows the lines in a pane, replacing what it held, with the caret at the start.
void ShowPaneLines(QPlainTextEdit* pane, const QStringList& lines);
// The lines a pane holds, one entry per line (none for an empty pane).
QStringList PaneLines(const QPlainTextEdit* pane);

// Centres a top-level window on its screen.
void CentreOnScreen(QWidget* window);

// Places a new top-level window before it is first shown: a little down and to
// the right of the last window of its class that is still open, so that one
// never hides another; the first of its class centred over the window it
// belongs to (`anchor`, the main window for an article) or, without one, on
// the screen. The window stays within the screen's free area.
void PlaceNewWindow(QWidget* window, QWidget* anchor = nullptr);

// Opens a modal window created for this opening: an instance left from an
// earlier opening is destroyed first, and this one when it closes.
// `prepare` may set the new window up before it is shown.
template <class Window, class Prepare = void (*)(Window&)>
void OpenModalFresh(
    QWidget* parent, Prepare prepare = [](Window&) {}) {
  static QPointer<Window> current;
  delete current.data();
  current = new Window(parent);
  prepare(*current);
  current->exec();
  delete current.data();
}

}  // namespace zorvan
