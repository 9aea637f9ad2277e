#include "windows/FieldItems.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "windows/InfoMessage.h"
#include "windows/QtText.h"

namespace zorvan {

QStringList NumberItems(int first, int last, int width) {
  QStringList items;
  for (int i = first; i <= last; ++i) items << QStringLiteral("%1").arg(i, width, 10, QChar(u'0'));
  return items;
}

QStringList HourItems() {
  static const char16_t* const kBranches[] = {
      u"子", u"丑", u"丑", u"寅", u"寅", u"卯", u"卯", u"辰", u"辰", u"巳", u"巳", u"午",
      u"午", u"未", u"未", u"申", u"申", u"酉", u"酉", u"戌", u"戌", u"亥", u"亥", u"子"};
  QStringList items;
  for (int hour = 0; hour < 24; ++hour) {
    items << QString::fromUtf16(kBranches[hour]) + QStringLiteral(" ") + QString::number(hour);
  }
  return items;
}

QValidator::State GbkTextValidator::validate(QString& input, int&) const {
  const std::string outside = FirstCharacterOutsideGbk(input.toStdString());
  if (!outside.empty()) {
    // Told after the refusal, outside the field's own key handling.
    if (!telling_) {
      telling_ = true;
      auto* field = qobject_cast<QWidget*>(parent());
      const QString text =
          QStringLiteral("刚输入的字“%1”不在本软件所用的汉字字库中，无法输入，请换一个字。")
              .arg(QString::fromStdString(outside));
      QTimer::singleShot(0, this, [this, field, text] {
        telling_ = false;
        ShowInfoMessage(text, field != nullptr ? field->window() : nullptr);
      });
    }
    return Invalid;
  }
  if (maxBytes_ >= 0 && static_cast<int>(ToGbk(input).size()) > maxBytes_) return Invalid;
  return Acceptable;
}

void RefuseCharactersOutsideGbk(QLineEdit* field, int maxBytes) {
  field->setValidator(new GbkTextValidator(field, maxBytes));
}

QComboBox* EditableList(const QStringList& items, const QString& text) {
  auto* box = new QComboBox;
  box->addItems(items);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  // The list's own completer would turn a typed "1" into "10" as it is typed.
  box->setCompleter(nullptr);
  RefuseCharactersOutsideGbk(box->lineEdit());
  box->setEditText(text);
  return box;
}

}  // namespace zorvan
