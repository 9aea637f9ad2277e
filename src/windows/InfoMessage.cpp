#include "windows/InfoMessage.h"

#include <QApplication>
#include <QMessageBox>

#include "windows/QtText.h"

namespace zorvan {
namespace {
InfoMessageHandler& Handler() {
  static InfoMessageHandler handler;
  return handler;
}

QuestionHandler& Question() {
  static QuestionHandler handler;
  return handler;
}

QString WithLineBreaks(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QChar(u'\r'), QChar(u'\n'));
}

// One modal box; returns the button the user pressed.
int ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons, QWidget* parent,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
  QMessageBox box(icon, title, WithLineBreaks(text), buttons,
                  parent != nullptr ? parent : QApplication::activeWindow());
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  return box.exec();
}

// A box with one OK button, or the seam when a test set one (which then gets
// `seamPrefix` before the text).
void Tell(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent,
          const QString& seamPrefix = {}) {
  if (Handler()) {
    Handler()(seamPrefix + text);
    return;
  }
  ShowBox(icon, title, text, QMessageBox::Ok, parent);
}
}  // namespace

void SetInfoMessageHandler(InfoMessageHandler handler) { Handler() = std::move(handler); }

void ShowInfoMessage(const QString& text, QWidget* parent) {
  Tell(QMessageBox::Information, QStringLiteral("提示"), text, parent);
}

void ShowInfoMessage(const std::string& gbkText, QWidget* parent) {
  ShowInfoMessage(FromGbk(gbkText), parent);
}

void ShowPlainMessage(const QString& text, QWidget* parent) {
  Tell(QMessageBox::NoIcon, QApplication::applicationName(), text, parent);
}

void ShowErrorReport(const QString& text, QWidget* parent) {
  Tell(QMessageBox::Critical, QApplication::applicationName(), text, parent,
       QStringLiteral("错误："));
}

void SetQuestionHandler(QuestionHandler handler) { Question() = std::move(handler); }

bool AskYesNo(const QString& title, const QString& text, QWidget* parent) {
  if (Question()) return Question()(text);
  return ShowBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent,
                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace zorvan
