#include "app/AppSetup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "windows/GlyphIcon.h"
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

}  // namespace zorvan
