#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace zorvan {

// The monospaced CJK face for every pane whose text is padded with blanks into
// columns (the name grid, high-score names, printed listings): a blank, digit
// or Latin letter is exactly half as wide as a Chinese character, as in the
// Song face the layout was made for. Picked by family name so screens,
// screenshots and PDFs look the same everywhere.
QString PaddedTextFamily();

// That face at `pointSize` points (9 in the windows).
QFont PaddedTextFont(qreal pointSize = 9);

// The printed text: 15 pixels of a 96 dpi screen, that is 11.25 points.
QFont PrintFont();

// True when, on `device` (the screen when null), a blank, a digit and a Latin
// letter each advance exactly half as far as a Chinese character.
bool HasHalfWidthCells(const QFont& font, QPaintDevice* device = nullptr);

}  // namespace zorvan
