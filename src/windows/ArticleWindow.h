#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>

class QTextEdit;
class QToolButton;

namespace zorvan {

class LinePrinter;

// The article window: one text in an editable pane with buttons to print it.
// Not modal; every opening is a window of its own, destroyed when closed.
class TFrmNote : public QWidget {
  Q_OBJECT

 public:
  explicit TFrmNote(QWidget* parent = nullptr);
  ~TFrmNote() override;

  // Adds a text to the pane; its line breaks make the pane's lines.
  void AddText(const QString& text);
  // The pane's text, one entry per line.
  QStringList Lines() const;

  // Commands of the buttons.
  void PrintClick();      // "打印"
  void PageSetupClick();  // "设置.."

  QTextEdit* Memo = nullptr;
  QToolButton* PrintButton = nullptr;
  QToolButton* SetupButton = nullptr;
  QToolButton* CloseButton = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<LinePrinter> printer_;
};

// Opens a new article window with the article of `code` from VelBirth.dll; a
// code without an article gives an empty window captioned "算命". When the
// database cannot be read no window opens and nothing is said. Returns the
// window or nullptr.
TFrmNote* OpenArticle(QWidget* parent, const std::string& gbkCode);

// Opens a new article window with the given text and caption.
TFrmNote* ShowTextWindow(QWidget* parent, const QString& text, const QString& caption);

}  // namespace zorvan
