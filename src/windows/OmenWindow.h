#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QTabWidget;

namespace zorvan {

// The folk omen window: one of seven fixed pages that read an everyday omen by
// the double hour it happens in, with the note on the double hours below. The
// caller picks the page and the caption; the tabs are never shown.
class TFormOnther : public QDialog {
  Q_OBJECT

 public:
  explicit TFormOnther(QWidget* parent = nullptr);

  // Sets the caption and makes page `index` (0 to 6) the visible one.
  void ShowPage(const QString& caption, int index);

  QTabWidget* PageControl1 = nullptr;
  QLabel* Note = nullptr;  // the double hours
};

// Opens a new omen window, not modal; windows already open stay open.
TFormOnther* OpenOmenWindow(QWidget* parent, const QString& caption, int index);

}  // namespace zorvan
