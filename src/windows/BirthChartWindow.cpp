#include "windows/BirthChartWindow.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

#include "reports/InfoPages.h"
#include "windows/Fonts.h"
#include "windows/QtText.h"
#include "windows/WindowParts.h"

namespace zorvan {

TFrm_NanNv::TFrm_NanNv(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_NanNv"));
  setWindowTitle(QStringLiteral("生男生女表  (只作参考...)"));
  setFont(ToolWindowFont());

  RichEdit1 = new QTextEdit;
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setAcceptRichText(false);
  RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The columns line up only in a font whose Chinese characters are two Latin
  // characters wide.
  RichEdit1->setFont(PaddedTextFont(10));
  RichEdit1->setPlainText(FromGbkLines(BirthChartLines()).join(QChar(u'\n')));

  Label1 = new QLabel(FromGbk(BirthChartNote()));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setStyleSheet(QStringLiteral("color: #b03020;"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RichEdit1, 1);
  layout->addWidget(Label1);
  resize(560, 524);
  CentreOnScreen(this);
}

}  // namespace zorvan
