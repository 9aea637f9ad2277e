#include "windows/Fonts.h"

#include <QFontMetricsF>

namespace zorvan {

QString PaddedTextFamily() { return QStringLiteral("Noto Sans Mono CJK SC"); }

QFont PaddedTextFont(qreal pointSize) {
  QFont font(PaddedTextFamily());
  font.setPointSizeF(pointSize);
  font.setStyleHint(QFont::TypeWriter);
  // Fractional advances would let cells of equal byte width end at different
  // pixels; whole-pixel advances keep the columns straight.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont PrintFont() { return PaddedTextFont(15.0 * 72.0 / 96.0); }

bool HasHalfWidthCells(const QFont& font, QPaintDevice* device) {
  QFontMetricsF metrics(font, device);
  const qreal cjk = metrics.horizontalAdvance(QStringLiteral("名"));
  if (cjk <= 0) return false;
  for (QString half : {QStringLiteral(" "), QStringLiteral("8"), QStringLiteral("W"),
                       QStringLiteral("("), QStringLiteral("i")}) {
    if (metrics.horizontalAdvance(half) * 2 != cjk) return false;
  }
  return true;
}

}  // namespace zorvan
