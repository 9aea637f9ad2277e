#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace zorvan {

// The save dialog behind a seam: returns the chosen file name or an empty text
// when the user cancels. `proposed` is the file name the dialog proposes (the
// dialog itself opens in SaveDirectory()). Tests set a chooser that answers at once.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& title,
                                              const QString& proposed, const QString& filter)>;
void SetSaveFileChooser(SaveFileChooser chooser);

// Where every save dialog of the program opens: the folder of the last file
// saved, else the user's documents folder, else the home folder.
QString SaveDirectory();
// Tests start from a folder of their own (an empty text forgets the last folder).
void SetSaveDirectory(const QString& directory);

// Shows the save dialog (in Chinese, opening in SaveDirectory()) and returns
// the chosen path or an empty text. The folder chosen becomes the next start.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                       const QString& filter);

// The name a save dialog proposes: `preferred` unless it is empty (then the
// name kept from the dialog's last use); "*.txt" when it holds a character no
// file name may hold (* / < > ? \ |).
QString ProposedSaveName(const QString& preferred, const QString& lastUsed);

// Writes the lines as GBK text, one line per line, through a temporary file
// renamed into place, so an existing file is never left half-written. Returns
// an empty text on success, else what went wrong.
QString WriteGbkLines(const QString& path, const QStringList& lines);

// The whole "save as text" command: dialog titled "保存" with the filter of text
// files, ".txt" always appended to the chosen name; when that file exists the
// user is asked before it is replaced (no: the dialog opens again). GBK lines
// written; a failure is told to the user. Returns the written path or an empty text.
QString SaveLinesAsGbkText(QWidget* parent, const QStringList& lines, const QString& preferredName);

// Prints lines of text, for every window that prints: one page layout (215.9 ×
// 279.4 mm, 12.7 mm margins), the monospaced CJK face 15 pixels high at 96 dpi
// (11.25 pt) whatever the printer's resolution, a line too wide for the page
// continued on the next line, page breaks only between lines.
class LinePrinter {
 public:
  LinePrinter();
  // A printer with its own page layout (the article window prints on A4).
  explicit LinePrinter(const QPageLayout& layout);
  ~LinePrinter();

  const QPageLayout& PageLayout() const { return layout_; }
  // Opens the page set-up dialog; any error is ignored.
  void PageSetup(QWidget* parent);
  // Prints at once on the default printer, without a print dialog. With no
  // printer on the machine it says so and offers a save dialog for a PDF file
  // named after `subject`; cancelling writes nothing. Returns the PDF path when
  // it wrote one, else an empty text.
  QString Print(QWidget* parent, const QStringList& lines, const QString& subject);

  // Lays the lines out on the pages of `device` with this layout. Returns the
  // number of pages.
  int PaintPages(QPagedPaintDevice& device, const QStringList& lines) const;
  // The same pages as a PDF file. Returns an empty text on success, else what went wrong.
  QString WritePdf(const QString& path, const QStringList& lines) const;

 private:
  QPageLayout layout_;
};

}  // namespace zorvan
