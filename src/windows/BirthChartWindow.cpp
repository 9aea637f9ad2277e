#include "windows/BirthChartWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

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
  RichEdit1->setAccessibleName(QStringLiteral("生男生女表"));
  TabThroughPane(RichEdit1);
  // The columns line up only in a font whose Chinese characters are two Latin
  // characters wide, at a size where that holds to the pixel (10.5 points;
  // at 10 a character is 13 pixels and a blank 7).
  RichEdit1->setFont(PaddedTextFont(10.5));
  const QStringList lines = FromGbkLines(BirthChartLines());
  RichEdit1->setPlainText(lines.join(QChar(u'\n')));
  // All thirteen columns in view: as wide as the longest line and the pane's frame.
  const QFontMetrics metrics(RichEdit1->font());
  int widest = 0;
  for (const QString& line : lines) widest = qMax(widest, metrics.horizontalAdvance(line));
  const int margins =
      2 * (qCeil(RichEdit1->document()->documentMargin()) + RichEdit1->frameWidth());
  RichEdit1->setMinimumWidth(widest + margins + RichEdit1->verticalScrollBar()->sizeHint().width() +
                             2);

  Label1 = new QLabel(FromGbk(BirthChartNote()));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setStyleSheet(QStringLiteral("color: #b03020;"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RichEdit1, 1);
  layout->addWidget(Label1);
  resize(qMax(560, sizeHint().width()), 524);
  CentreOnScreen(this);
}

}  // namespace zorvan
