#include "ui/window/form1_screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/form1_table/form1_fit.h"
#include "ui/window/form1_layout.h"

// X11 tells a window its frame only after the window manager has framed it: until then the
// fit counts on a frame as large as the usual desktops draw, title bar included.
static const QMargins UsualFrame(4, 38, 4, 4);

static const QString ScrollAcrossName = QStringLiteral("Form1ScrollAcross");
static const QString ScrollDownName = QStringLiteral("Form1ScrollDown");

// Wheel turns anywhere over the window scroll it, as they would a scroll area.
class WheelScrolls : public QObject {
 public:
  WheelScrolls(QWidget* form, QScrollBar* bar) : QObject(form), Bar(bar) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    QCoreApplication::sendEvent(Bar, event);
    return true;
  }

 private:
  QScrollBar* Bar;
};

static QScrollBar* AddScrollBar(QWidget* form, Qt::Orientation orientation, const QString& name,
                                QRect place, int content) {
  auto* bar = new QScrollBar(orientation, form);
  bar->setObjectName(name);
  // Not a stop in the keyboard's tour of the boxes.
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setGeometry(place);
  const int shown = orientation == Qt::Horizontal ? place.width() : place.height();
  bar->setRange(0, content - shown);
  bar->setPageStep(shown);
  bar->setSingleStep(std::max(1, shown / 20));
  bar->raise();
  bar->show();
  return bar;
}

// The scroll bar's value that brings [start, end) of the view into [0, length), or as much of
// it as fits from its start.
static int Reveal(int value, int start, int end, int length) {
  if (start < 0) return value + start;
  if (end > length) return value + std::min(start, end - length);
  return value;
}

// Moves every control by the scroll bars' values and keeps the focused one in view.
static void AddScrollBars(QWidget* form, const Form1Fit& fit, int extent) {
  // The table's controls only: the results window is a child of the form too.
  std::vector<std::pair<QWidget*, QPoint>> placed;
  for (const ControlSpec& spec : Form1Table) {
    QWidget* control = FindControl(form, spec);
    placed.emplace_back(control, control->pos());
  }

  const QSize client(fit.Client.Width, fit.Client.Height);
  const QSize shown(client.width() - (fit.ScrollsDown ? extent : 0),
                    client.height() - (fit.ScrollsAcross ? extent : 0));
  QScrollBar* across =
      fit.ScrollsAcross ? AddScrollBar(form, Qt::Horizontal, ScrollAcrossName,
                                       QRect(0, shown.height(), shown.width(), extent),
                                       fit.Content.Width)
                        : nullptr;
  QScrollBar* down =
      fit.ScrollsDown ? AddScrollBar(form, Qt::Vertical, ScrollDownName,
                                     QRect(shown.width(), 0, extent, shown.height()),
                                     fit.Content.Height)
                      : nullptr;

  const auto follow = [form, placed] {
    const QPoint offset = ScrolledBy(form);
    for (const auto& [control, place] : placed) control->move(place - offset);
    form->update();
  };
  for (QScrollBar* bar : {across, down})
    if (bar) QObject::connect(bar, &QScrollBar::valueChanged, form, follow);

  // Tabbing to a box out of view scrolls it into view, with a little room around it.
  QObject::connect(qApp, &QApplication::focusChanged, form,
                   [form, across, down, shown](QWidget*, QWidget* now) {
                     if (!now || now->isWindow() || now->parentWidget() != form) return;
                     const QRect wanted = now->geometry().marginsAdded(QMargins(8, 8, 8, 8));
                     if (across)
                       across->setValue(Reveal(across->value(), wanted.left(),
                                               wanted.left() + wanted.width(), shown.width()));
                     if (down)
                       down->setValue(Reveal(down->value(), wanted.top(),
                                             wanted.top() + wanted.height(), shown.height()));
                   });
  form->installEventFilter(new WheelScrolls(form, down ? down : across));
}

void FitForm1ToScreen(QWidget* form) {
  const QScreen* screen = form->screen();
  const QRect available = screen->availableGeometry();
  QMargins frame = form->windowHandle() ? form->windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) frame = UsualFrame;
  const int extent = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form);
  const Form1Fit fit = FitForm1({{available.width(), available.height()},
                                 {frame.left() + frame.right(), frame.top() + frame.bottom()},
                                 extent,
                                 DeviceIndependentDpi});
  if (KeepsDrawnSize(fit)) return;

  PlaceForm1(form, ScaleForm1(fit.Scale));
  // The lines drawn on the surface shrink with the controls.
  QFont font = form->font();
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * fit.Scale);
  else
    font.setPixelSize(std::max(1, qRound(font.pixelSize() * fit.Scale)));
  form->setFont(font);
  form->setFixedSize(fit.Client.Width, fit.Client.Height);
  form->move(available.topLeft() + QPoint(fit.FrameLeft, fit.FrameTop));
  if (fit.ScrollsAcross || fit.ScrollsDown) AddScrollBars(form, fit, extent);
}

QPoint ScrolledBy(const QWidget* form) {
  const auto* across = form->findChild<QScrollBar*>(ScrollAcrossName, Qt::FindDirectChildrenOnly);
  const auto* down = form->findChild<QScrollBar*>(ScrollDownName, Qt::FindDirectChildrenOnly);
  return QPoint(across ? across->value() : 0, down ? down->value() : 0);
}
