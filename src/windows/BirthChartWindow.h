#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;

namespace zorvan {

// "生男生女表": the traditional chart of a child's sex by the mother's nominal
// age and the lunar month of conception, with its note. The user reads it; the
// window computes nothing.
class TFrm_NanNv : public QDialog {
  Q_OBJECT

 public:
  explicit TFrm_NanNv(QWidget* parent = nullptr);

  QTextEdit* RichEdit1 = nullptr;  // the chart; edits are lost on closing
  QLabel* Label1 = nullptr;        // the note
};

}  // namespace zorvan
