#include "app/AppSetup.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringList>
#include <QTranslator>

#include "data/DatabaseCheck.h"
#include "windows/GlyphIcon.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"
#include "windows/Readability.h"

namespace zorvan {

void PrepareProcessLocale() { qputenv("LC_TIME", QByteArrayLiteral("zh_CN.UTF-8")); }

void SetUpApplication() {
  // Only the application name: a display name would be appended by Qt to
  // every window title (" — Zorvan起名软件").
  QApplication::setApplicationName(QStringLiteral("Zorvan起名软件"));
  QApplication::setWindowIcon(GlyphIcon(QStringLiteral("名"), QColor(0xC6, 0x28, 0x28)));
  // Dates are written and read by the program's own fixed formats; Qt's standard
  // buttons speak Chinese.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  static QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }
  // The style's own focus mark is a thin change of border colour: too faint to
  // follow the keyboard by.
  ShowFocusRing();
}

void TellDatabaseCheck(QMainWindow& window, const std::vector<DatabaseHealth>& results) {
  QStringList files;
  QStringList messages;
  for (const DatabaseHealth& health : results) {
    if (health.Sound()) continue;
    files << FromGbk(health.file);
    messages << FromGbk(health.message);
  }
  if (files.isEmpty()) return;
  auto* notice =
      new QLabel(QStringLiteral("参考数据库有问题：") + files.join(QStringLiteral("、")));
  notice->setObjectName(QStringLiteral("StatusDatabase"));
  notice->setToolTip(messages.join(QChar(u'\n')));
  notice->setStyleSheet(QStringLiteral("color: #B71C1C;"));
  window.statusBar()->addPermanentWidget(notice);
  // After the window is shown, so the message stands in front of it.
  const QString text = messages.join(QChar(u'\n'));
  QMetaObject::invokeMethod(
      &window, [&window, text] { ShowErrorReport(text, &window); }, Qt::QueuedConnection);
}

}  // namespace zorvan
