/*
 * Builds the non-modal article window: a toolbar of print, page set-up and close buttons above an
 * editable plain-text pane, with a LinePrinter kept for the window's life. OpenArticle loads an
 * article and passes its text and caption to ShowTextWindow, which creates the window, fills the
 * pane through AddText and shows it. Printing reads the pane back through Lines, so whatever has
 * been typed into the pane is what gets printed.
 */
#include "windows/ArticleWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/Articles.h"
#include "data/ReferenceStore.h"
#include "windows/CommandGuard.h"
#include "windows/Fonts.h"
#include "windows/QtText.h"
#include "windows/TextOutput.h"
#include "windows/WindowParts.h"

namespace zorvan {

TFrmNote::TFrmNote(QWidget* parent)
    : QWidget(parent, Qt::Window),
      // A4 with margins of 12.7 mm on every side.
      printer_(std::make_unique<LinePrinter>(
          QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                      QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter))) {
  setObjectName(QStringLiteral("FrmNote"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(FromGbk(DefaultArticleCaption()));

  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Each command runs through Guarded, so every button shares the window's error handling.
  auto button = [this, bar](const QString& caption, const char* name, auto command) {
    auto* b = new QToolButton(bar);
    b->setText(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    connect(b, &QToolButton::clicked, this, Guarded(this, command));
    bar->addWidget(b);
    return b;
  };
  PrintButton = button(QStringLiteral("打印"), "PrintButton", [this] { PrintClick(); });
  SetupButton = button(QStringLiteral("设置.."), "SetupButton", [this] { PageSetupClick(); });
  CloseButton = button(QStringLiteral("关闭"), "CloseButton", [this] { close(); });

  Memo = new QTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  // Pasted rich text arrives as plain text, keeping the pane's content as lines that Lines and the
  // printer can use.
  Memo->setAcceptRichText(false);
  Memo->setLineWrapMode(QTextEdit::WidgetWidth);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setFont(PaddedTextFont(10.5));  // the report's tables line up
  Memo->setAccessibleName(QStringLiteral("内容"));
  TabThroughPane(Memo);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(Memo, 1);

  // Wide enough for the report's tables (72 half-width columns), as tall as fits.
  const QFontMetrics metrics(Memo->font());
  // Eighty digit widths plus 40 pixels leave room beyond the table columns for the frame and the
  // always-on scroll bar.
  const int width = metrics.horizontalAdvance(QString(80, QChar(u'0'))) + 40;
  int height = 640;
  // Without a primary screen the height stays 640; otherwise it is kept 60 pixels short of the
  // screen's available height.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    height = qMin(height, screen->availableGeometry().height() - 60);
  }
  resize(width, height);
  PlaceNewWindow(this, parent);
}

TFrmNote::~TFrmNote() = default;

void TFrmNote::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window, as it closes every tool window.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFrmNote::AddText(const QString& text) {
  // Inserted as plain text: a report line such as "<-----..." is not markup.
  QTextCursor cursor(Memo->document());
  cursor.movePosition(QTextCursor::End);
  // A block break goes in only before a later text, so the first text starts on the first line and
  // each further text starts on a line of its own.
  if (!Memo->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(text);
  // Moves the view back to the top, so a long text opens at its start.
  Memo->moveCursor(QTextCursor::Start);
}

QStringList TFrmNote::Lines() const {
  const QString text = Memo->toPlainText();
  // An empty pane gives no lines rather than one empty line.
  return text.isEmpty() ? QStringList() : text.split(QChar(u'\n'));
}

// Prints what the pane holds now, under the current window title.
void TFrmNote::PrintClick() { printer_->Print(this, Lines(), windowTitle()); }

void TFrmNote::PageSetupClick() {
  try {
    printer_->PageSetup(this);
  } catch (...) {  // a failing set-up dialog changes nothing
  }
}

TFrmNote* OpenArticle(QWidget* parent, const std::string& gbkCode) {
  Article article;
  try {
    article = LoadArticle(gbkCode);
  } catch (const DamagedDatabase&) {
    // A damaged database reaches the caller, while any other data error ends here with nullptr and
    // no window.
    throw;  // told by the command's guard
  } catch (const DataError&) {
    return nullptr;
  }
  return ShowTextWindow(parent, FromGbk(article.text), FromGbk(article.caption));
}

TFrmNote* ShowTextWindow(QWidget* parent, const QString& text, const QString& caption) {
  auto* window = new TFrmNote(parent);
  window->AddText(text);
  // Set after the window is built, so this caption replaces the default one the constructor set.
  window->setWindowTitle(caption);
  window->show();
  return window;
}

}  // namespace zorvan
