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

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent) {
  QMessageBox box(icon, title, WithLineBreaks(text), QMessageBox::Ok,
                  parent != nullptr ? parent : QApplication::activeWindow());
  box.exec();
}
}  // namespace

void SetInfoMessageHandler(InfoMessageHandler handler) { Handler() = std::move(handler); }

void ShowInfoMessage(const QString& text, QWidget* parent) {
  if (Handler()) {
    Handler()(text);
    return;
  }
  ShowBox(QMessageBox::Information, QStringLiteral("提示"), text, parent);
}

void ShowInfoMessage(const std::string& gbkText, QWidget* parent) {
  ShowInfoMessage(FromGbk(gbkText), parent);
}

void ShowPlainMessage(const QString& text, QWidget* parent) {
  if (Handler()) {
    Handler()(text);
    return;
  }
  ShowBox(QMessageBox::NoIcon, QApplication::applicationName(), text, parent);
}

void ShowErrorReport(const QString& text, QWidget* parent) {
  if (Handler()) {
    Handler()(QStringLiteral("错误：") + text);
    return;
  }
  ShowBox(QMessageBox::Critical, QApplication::applicationName(), text, parent);
}

void SetQuestionHandler(QuestionHandler handler) { Question() = std::move(handler); }

bool AskYesNo(const QString& title, const QString& text, QWidget* parent) {
  if (Question()) return Question()(text);
  QMessageBox box(QMessageBox::Question, title, WithLineBreaks(text),
                  QMessageBox::Yes | QMessageBox::No,
                  parent != nullptr ? parent : QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace zorvan
