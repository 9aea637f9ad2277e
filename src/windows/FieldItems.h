#pragma once

#include <QString>
#include <QStringList>
#include <QValidator>

class QComboBox;
class QLineEdit;

namespace zorvan {

// The items of the birth-time lists that several windows share.
// "1900" … or "01" …: the numbers first..last, zero-padded to `width` digits.
QStringList NumberItems(int first, int last, int width);
// "子 0", "丑 1", … "子 23": each clock hour with the branch of its double hour.
QStringList HourItems();

// Refuses a typed or pasted character that GBK cannot hold (it would become
// "?") and says so in a message, and keeps the text within a number of GBK
// bytes (a Chinese character is two; no limit when negative).
class GbkTextValidator : public QValidator {
 public:
  explicit GbkTextValidator(QObject* parent, int maxBytes = -1)
      : QValidator(parent), maxBytes_(maxBytes) {}
  State validate(QString& input, int& position) const override;

 private:
  int maxBytes_;
  mutable bool telling_ = false;  // a message is on its way
};

// Gives a text field a GbkTextValidator.
void RefuseCharactersOutsideGbk(QLineEdit* field, int maxBytes = -1);

// An editable list that keeps exactly what the user types: no completion from
// its items (a typed "1" stays "1" although "10" is listed), no item added, no
// character outside GBK. Choosing an item still puts it into the field.
QComboBox* EditableList(const QStringList& items, const QString& text = {});

}  // namespace zorvan
