#pragma once

class QPlainTextEdit;
class QWidget;

namespace zorvan {

class TFrmNote;
struct BaziInputs;

// "八字奥秘": builds the reading from the main window's fields into `pane`
// (REbazi) and shows it in a new article window. A missing field is told with
// its message (the surname's moves the focus to `surnameField`). Returns the
// new window, or nullptr when none opened.
TFrmNote* ShowBaziReport(QWidget* parent, const BaziInputs& inputs, QPlainTextEdit* pane,
                         QWidget* surnameField);

}  // namespace zorvan
