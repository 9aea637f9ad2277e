/*
 * Runs the birth chart report for today's date and passes its results to the user in order: date
 * messages first, then the text, which may replace the pane's content, then a report window, an
 * information message or an error report, chosen by the outcome.
 */
#include "windows/BaziReportWindow.h"

#include <QPlainTextEdit>

#include "bazi/BaziReport.h"
#include "calendar/Clock.h"
#include "text/Gbk.h"
#include "windows/ArticleWindow.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"

namespace zorvan {

TFrmNote* ShowBaziReport(QWidget* parent, const BaziInputs& inputs, QPlainTextEdit* pane,
                         QWidget* surnameField) {
  using Outcome = BaziReportResult::Outcome;
  const BaziReportResult result = BuildBaziReport(inputs, Today());
  // Each date message is shown on its own before any outcome is handled, even when no report
  // follows.
  for (const std::string& message : result.dateMessages) {
    ShowPlainMessage(FromGbk(message), parent);
  }
  const QString text = FromGbkLines(result.lines).join(QChar(u'\n'));
  // The pane is filled whenever the result asks for it, whatever the outcome.
  if (result.replacesPane) pane->setPlainText(text);
  switch (result.outcome) {
    case Outcome::Report:
      return ShowTextWindow(parent, text, QString::fromUtf8(kBaziReportCaption));
    case Outcome::Message:
      ShowInfoMessage(result.message, parent);
      // Only the empty-surname message moves focus, and only when a surname field was passed in.
      if (result.message == Gbk("姓不能为空!") && surnameField != nullptr) {
        surnameField->setFocus();
      }
      return nullptr;
    case Outcome::Error:
      ShowErrorReport(FromGbk(result.message), parent);
      return nullptr;
    case Outcome::Abandoned:
      return nullptr;
  }
  return nullptr;
}

}  // namespace zorvan
