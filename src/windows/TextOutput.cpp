#include "windows/TextOutput.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTreeView>

#include "windows/Fonts.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"

namespace zorvan {
namespace {

SaveFileChooser& Chooser() {
  static SaveFileChooser chooser;
  return chooser;
}

QString& LastSaveDirectory() {
  static QString directory;
  return directory;
}

QString ShowSaveDialog(QWidget* parent, const QString& title, const QString& proposed,
                       const QString& filter) {
  // Qt's own dialog, so it speaks the program's language; the program asks
  // before replacing a file itself, because of the ".txt" it appends.
  QFileDialog dialog(parent, title, SaveDirectory(), filter);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.resize(760, 460);
  if (auto* places = dialog.findChild<QSplitter*>()) places->setSizes({150, 610});
  if (auto* view = dialog.findChild<QTreeView*>()) {
    // Name, size, type and date all readable in the default width.
    const int widths[] = {250, 70, 110, 140};
    for (int column = 0; column < 4; ++column)
      view->header()->resizeSection(column, widths[column]);
  }
  if (!proposed.isEmpty()) dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

// Asks for a file until the user cancels, or picks a name whose final path
// (`finalPath` of the chosen name) does not exist, or agrees to replace it.
QString ChooseTarget(QWidget* parent, const QString& title, QString proposed, const QString& filter,
                     const std::function<QString(const QString&)>& finalPath) {
  for (;;) {
    QString chosen = ChooseSaveFile(parent, title, proposed, filter);
    if (chosen.isEmpty()) return {};
    QString path = finalPath(chosen);
    if (!QFileInfo::exists(path) ||
        AskYesNo(
            title,
            QStringLiteral("文件“%1”已经存在。\r要替换它吗？").arg(QDir::toNativeSeparators(path)),
            parent)) {
      return path;
    }
    proposed = QFileInfo(chosen).fileName();
  }
}

bool HasForbiddenCharacter(const QString& name) {
  static const QString kForbidden = QStringLiteral("*/<>?\\|");
  for (QChar c : name) {
    if (kForbidden.contains(c)) return true;
  }
  return false;
}

void TellNotSaved(const QString& path, const QString& error, QWidget* parent) {
  ShowInfoMessage(QStringLiteral("文件没有保存：%1\r%2").arg(QDir::toNativeSeparators(path), error),
                  parent);
}

}  // namespace

void SetSaveFileChooser(SaveFileChooser chooser) { Chooser() = std::move(chooser); }

QString SaveDirectory() {
  const QString& last = LastSaveDirectory();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void SetSaveDirectory(const QString& directory) { LastSaveDirectory() = directory; }

QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                       const QString& filter) {
  QString chosen = Chooser() ? Chooser()(parent, title, proposed, filter)
                             : ShowSaveDialog(parent, title, proposed, filter);
  if (!chosen.isEmpty()) LastSaveDirectory() = QFileInfo(chosen).absolutePath();
  return chosen;
}

QString ProposedSaveName(const QString& preferred, const QString& lastUsed) {
  QString proposal = preferred.isEmpty() ? lastUsed : preferred;
  return HasForbiddenCharacter(proposal) ? QStringLiteral("*.txt") : proposal;
}

QString WriteGbkLines(const QString& path, const QStringList& lines) {
  std::string bytes;
  for (const QString& line : lines) {
    bytes += ToGbk(line);
    bytes += "\r\n";
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    QString error = file.errorString();
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

QString SaveLinesAsGbkText(QWidget* parent, const QStringList& lines,
                           const QString& preferredName) {
  static QString lastUsed;
  QString path =
      ChooseTarget(parent, QStringLiteral("保存"), ProposedSaveName(preferredName, lastUsed),
                   QStringLiteral("文本文件 (*.txt)"),
                   [](const QString& name) { return name + QStringLiteral(".txt"); });
  if (path.isEmpty()) return {};
  // The name as chosen: the path without the ".txt" appended to it.
  lastUsed = QFileInfo(path.chopped(4)).fileName();
  QString error = WriteGbkLines(path, lines);
  if (!error.isEmpty()) {
    TellNotSaved(path, error, parent);
    return {};
  }
  return path;
}

LinePrinter::LinePrinter()
    : layout_(QPageSize(QSizeF(215.9, 279.4), QPageSize::Millimeter), QPageLayout::Portrait,
              QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter) {}

LinePrinter::LinePrinter(const QPageLayout& layout) : layout_(layout) {}

LinePrinter::~LinePrinter() = default;

void LinePrinter::PageSetup(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageLayout(layout_);
  QPageSetupDialog dialog(&printer, parent);
  if (dialog.exec() == QDialog::Accepted) layout_ = printer.pageLayout();
}

int LinePrinter::PaintPages(QPagedPaintDevice& device, const QStringList& lines) const {
  device.setPageLayout(layout_);
  QPainter painter(&device);
  if (!painter.isActive()) return 0;
  // The font is sized in points, so the device's resolution gives it the same
  // physical height on every printer.
  const QFont font = PrintFont();
  painter.setFont(font);
  painter.setPen(Qt::black);
  const qreal width = device.width();
  const qreal height = device.height();
  int pages = 1;
  qreal y = 0;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& text : lines) {
    QTextLayout layout(text, font, &device);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      QTextLine line = layout.lineAt(i);
      const qreal lineHeight = line.height();
      if (y > 0 && y + lineHeight > height) {
        device.newPage();
        ++pages;
        y = 0;
      }
      line.draw(&painter, QPointF(0, y - line.y()));
      y += lineHeight;
    }
  }
  return pages;
}

QString LinePrinter::WritePdf(const QString& path, const QStringList& lines) const {
  // Written beside the target and put in its place only when whole, as the text files are.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("无法写入 PDF 文件");
  {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Zorvan起名软件"));
    writer.setResolution(600);
    if (PaintPages(writer, lines) == 0) return QStringLiteral("无法写入 PDF 文件");
  }
  if (!file.commit()) return QStringLiteral("无法写入 PDF 文件");
  return {};
}

QString LinePrinter::Print(QWidget* parent, const QStringList& lines, const QString& subject) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    PaintPages(printer, lines);
    return {};
  }
  ShowInfoMessage(QStringLiteral("没有找到打印机。\r可以把要打印的内容保存为 PDF 文件。"), parent);
  QString name = subject.trimmed();
  if (name.isEmpty() || HasForbiddenCharacter(name)) name = QStringLiteral("Zorvan打印");
  QString path =
      ChooseTarget(parent, QStringLiteral("保存为 PDF 文件"), name + QStringLiteral(".pdf"),
                   QStringLiteral("PDF 文件 (*.pdf)"), [](const QString& chosen) {
                     return chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                ? chosen
                                : chosen + QStringLiteral(".pdf");
                   });
  if (path.isEmpty()) return {};
  QString error = WritePdf(path, lines);
  if (!error.isEmpty()) {
    TellNotSaved(path, error, parent);
    return {};
  }
  return path;
}

}  // namespace zorvan
