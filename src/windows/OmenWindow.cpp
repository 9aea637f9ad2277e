#include "windows/OmenWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "reports/InfoPages.h"
#include "tables/OmenPages.h"
#include "windows/QtText.h"
#include "windows/WindowParts.h"

namespace zorvan {

TFormOnther::TFormOnther(QWidget* parent) : QDialog(parent, Qt::Window) {
  setObjectName(QStringLiteral("FormOnther"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(ToolWindowFont());

  PageControl1 = new QTabWidget;
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->tabBar()->hide();
  for (int index = 0; index < kOmenPageCount; ++index) {
    QPlainTextEdit* page = ReadOnlyPane("OmenPage", PageControl1);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(index + 1));
    page->setAccessibleName(FromGbk(OmenCaption(index)));
    ShowPaneLines(page, FromGbkLines(OmenPageLines(index)));
    PageControl1->addTab(page, FromGbk(OmenCaption(index)));
  }

  Note = new QLabel(FromGbkLines(OmenNoteLines()).join(QChar(u'\n')));
  Note->setObjectName(QStringLiteral("Note"));
  Note->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  layout->addWidget(Note);
  resize(520, 420);
  PlaceNewWindow(this, parent);
}

void TFormOnther::ShowPage(const QString& caption, int index) {
  setWindowTitle(caption);
  PageControl1->setCurrentIndex(index);
}

TFormOnther* OpenOmenWindow(QWidget* parent, const QString& caption, int index) {
  auto* window = new TFormOnther(parent);
  window->ShowPage(caption, index);
  window->show();
  return window;
}

}  // namespace zorvan
