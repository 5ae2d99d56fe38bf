#include "ui/qt/focus_mark.h"

#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace {

// The application's style, with the mark drawn over each focused push button.
class FocusMarkStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), MarkWidth));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle: inset so the whole stroke lies inside the bevel.
    const qreal inset = Inset + MarkWidth / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
  }

 private:
  static constexpr int MarkWidth = 2;
  static constexpr int Inset = 3;
};

}  // namespace

void AddFocusMark(QPushButton* button) {
  auto* style = new FocusMarkStyle;
  style->setParent(button);
  button->setStyle(style);
}
