#include "windows/Readability.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zorvan {
namespace {

double Linear(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

QColor Scaled(const QColor& colour, double factor) {
  return QColor(static_cast<int>(std::lround(colour.red() * factor)),
                static_cast<int>(std::lround(colour.green() * factor)),
                static_cast<int>(std::lround(colour.blue() * factor)));
}

// The widget the ring goes around: a spin box rather than the edit inside it.
QWidget* RingedWidget(QWidget* focused) {
  QWidget* widget = focused;
  while (widget != nullptr && !widget->isWindow()) {
    QWidget* parent = widget->parentWidget();
    if (parent == nullptr || parent->focusProxy() != widget) break;
    widget = parent;
  }
  return widget;
}

FocusRing* RingOf(QWidget* window) {
  if (auto* ring = window->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly)) {
    return ring;
  }
  return new FocusRing(window);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& hue, const QColor& background, double ratio) {
  if (ContrastRatio(hue, background) >= ratio) return hue;
  // Scaling the three channels alike keeps the hue; look for the lightest
  // scale that still reads.
  double readable = 0.0;
  double unreadable = 1.0;
  for (int step = 0; step < 24; ++step) {
    const double middle = (readable + unreadable) / 2;
    if (ContrastRatio(Scaled(hue, middle), background) >= ratio) {
      readable = middle;
    } else {
      unreadable = middle;
    }
  }
  return Scaled(hue, readable);
}

QColor FocusRingColour() { return QColor(0x0B, 0x57, 0xD0); }

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("FocusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::Mark(QWidget* widget) {
  if (widget_ == widget) return Place();
  if (widget_) widget_->removeEventFilter(this);
  widget_ = widget;
  if (widget_) widget_->installEventFilter(this);
  Place();
}

void FocusRing::Place() {
  if (!widget_ || !widget_->isVisible()) {
    hide();
    return;
  }
  // Just outside the widget's edges, so that it hides nothing of the widget;
  // where the window ends first, over the widget's own edge.
  const QRect marked(widget_->mapTo(parentWidget(), QPoint(0, 0)), widget_->size());
  const QRect around =
      marked.adjusted(-kFocusRingWidth, -kFocusRingWidth, kFocusRingWidth, kFocusRingWidth)
          .intersected(parentWidget()->rect());
  setGeometry(around);
  const QRect inner =
      rect().adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth);
  setMask(QRegion(rect()).subtracted(QRegion(inner)));
  raise();
  show();
  update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      Place();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPainterPath ring;
  ring.addRect(rect());
  ring.addRect(
      rect().adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth));
  painter.fillPath(ring, FocusRingColour());
}

void ShowFocusRing() {
  static bool shown = false;
  if (shown) return;
  shown = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
    QWidget* widget = RingedWidget(now);
    if (old != nullptr && old->window() != (now ? now->window() : nullptr)) {
      if (auto* ring =
              old->window()->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly)) {
        ring->Mark(nullptr);
      }
    }
    if (widget == nullptr || widget->isWindow()) return;
    RingOf(widget->window())->Mark(widget);
  });
}

}  // namespace zorvan
