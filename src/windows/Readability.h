#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace zorvan {

// What keeps the windows readable for weak eyes and usable without a mouse:
// text colours that stand out from their background and a clear mark on the
// widget that has the keyboard focus.

// The least contrast of text against its background, and of the focus mark
// against what surrounds it.
inline constexpr double kReadableTextContrast = 4.5;
inline constexpr double kFocusMarkContrast = 3.0;
// The width in pixels of the ring drawn around the focused widget.
inline constexpr int kFocusRingWidth = 2;

// The contrast ratio of two colours by their relative luminance, from 1 (the
// same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `hue` itself when it reaches `ratio` against `background`; otherwise the same
// hue darkened just enough to reach it.
QColor ReadableOn(const QColor& hue, const QColor& background,
                  double ratio = kReadableTextContrast);

// The colour of the focus ring.
QColor FocusRingColour();

// The ring round the focused widget of one window: a child of the window above
// all its other children, following the widget as it moves or resizes.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  explicit FocusRing(QWidget* window);

  // Goes round `widget` (a widget of this window), or hides when null.
  void Mark(QWidget* widget);
  QWidget* Marked() const { return widget_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Place();

  QPointer<QWidget> widget_;
};

// From now on every window of the application draws a ring of
// kFocusRingWidth pixels around the widget that has the keyboard focus.
void ShowFocusRing();

}  // namespace zorvan
