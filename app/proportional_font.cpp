#include "app/proportional_font.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QWidget>

namespace tolvane {

namespace {

bool fixedPitch(const QFont& font) {
  if (QFontInfo(font).fixedPitch()) return true;
  // Some monospaced faces (Noto Sans Mono) do not say so; their letters do.
  const QFontMetricsF metrics(font);
  return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

class ProportionalFont : public QObject {
 public:
  explicit ProportionalFont(QWidget& window) : QObject(&window), window_(window) {
    apply();
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::ApplicationFontChange) apply();
    return QObject::eventFilter(watched, event);
  }

 private:
  void apply() {
    // Only the family is set, so that the size and weight still come from the
    // desktop's font; an empty font gives the window that font back.
    QFont own;
    if (fixedPitch(QApplication::font(&window_))) {
      own.setFamily(QStringLiteral("Liberation Sans"));
      own.setStyleHint(QFont::SansSerif);
      own.setFixedPitch(false);
    }
    window_.setFont(own);
  }

  QWidget& window_;
};

}  // namespace

void keepProportionalFont(QWidget& window) {
  new ProportionalFont(window);
}

}  // namespace tolvane
