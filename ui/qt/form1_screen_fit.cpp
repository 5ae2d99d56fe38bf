#include "ui/qt/form1_screen_fit.h"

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

#include "ui/form1/form1_fit.h"
#include "ui/qt/form1_layout.h"

// X11 tells a window its frame only after the window manager has framed it: until then the
// fit counts on a frame as large as the usual desktops draw, title bar included, and fits the
// window again once the real frame is known.
static const QMargins UsualFrame(4, 38, 4, 4);

static const QString ScrollAcrossName = QStringLiteral("Form1ScrollAcross");
static const QString ScrollDownName = QStringLiteral("Form1ScrollDown");
static const QString ScrollingName = QStringLiteral("Form1Scrolling");

// What a scrolling window adds besides its bars, in one object that a new fit deletes: the
// focus follower's connection, and the filter through which wheel turns anywhere over the
// window scroll it, as they would a scroll area.
class Scrolling : public QObject {
 public:
  Scrolling(QWidget* form, QScrollBar* wheeled) : QObject(form), Wheeled(wheeled) {
    setObjectName(ScrollingName);
    form->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    QCoreApplication::sendEvent(Wheeled, event);
    return true;
  }

 private:
  QScrollBar* Wheeled;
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

// Moves every control by the scroll bars' values and keeps the focused one in view.
static void AddScrollBars(QWidget* form, const Form1Fit& fit, int extent) {
  // The table's controls only: the results window is a child of the form too.
  std::vector<std::pair<QWidget*, QPoint>> placed;
  for (const ControlSpec& entry : Form1Table) {
    QWidget* control = FindControl(form, entry);
    placed.emplace_back(control, control->pos());
  }

  const QSize shown(fit.Client.Width - (fit.ScrollsDown ? extent : 0),
                    fit.Client.Height - (fit.ScrollsAcross ? extent : 0));
  QScrollBar* across =
      fit.ScrollsAcross
          ? AddScrollBar(form, Qt::Horizontal, ScrollAcrossName,
                         QRect(0, shown.height(), shown.width(), extent), fit.Content.Width)
          : nullptr;
  QScrollBar* down = fit.ScrollsDown ? AddScrollBar(form, Qt::Vertical, ScrollDownName,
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

  // Tabbing to a box out of view scrolls it into view, with a line of room around it.
  auto* scrolling = new Scrolling(form, down ? down : across);
  const int room = ScrollLineHeight(ScaleForm1(fit.Scale), 96);
  QObject::connect(
      qApp, &QApplication::focusChanged, scrolling,
      [form, across, down, shown, room](QWidget*, QWidget* now) {
        if (!now || now->isWindow() || now->parentWidget() != form) return;
        const QRect place = now->geometry();
        if (across)
          across->setValue(RevealScroll(across->value(), place.left(), place.left() + place.width(),
                                        shown.width(), room));
        if (down)
          down->setValue(RevealScroll(down->value(), place.top(), place.top() + place.height(),
                                      shown.height(), room));
      });
}

static Form1Fit FitWithFrame(const QWidget* form, QMargins frame) {
  const QRect available = form->screen()->availableGeometry();
  return FitForm1({{available.width(), available.height()},
                   {frame.left() + frame.right(), frame.top() + frame.bottom()},
                   form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form),
                   DeviceIndependentDpi});
}

// Draws the window at the fit's scale, from whatever an earlier fit left, and centres it.
static void ApplyFit(QWidget* form, const Form1Fit& fit, QMargins frame) {
  for (const QString& name : {ScrollAcrossName, ScrollDownName, ScrollingName})
    delete form->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);

  PlaceForm1(form, ScaleForm1(fit.Scale));
  // The lines drawn on the surface shrink with the controls.
  QFont font = QApplication::font(form);
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * fit.Scale);
  else
    font.setPixelSize(std::max(1, qRound(font.pixelSize() * fit.Scale)));
  form->setFont(font);

  const QSize client(fit.Client.Width, fit.Client.Height);
  form->setFixedSize(client);
  // The client area's place: a window's position would count the frame only when the
  // platform already knows it.
  const QPoint corner = form->screen()->availableGeometry().topLeft() +
                        QPoint(fit.FrameLeft + frame.left(), fit.FrameTop + frame.top());
  form->setGeometry(QRect(corner, client));
  if (fit.ScrollsAcross || fit.ScrollsDown)
    AddScrollBars(form, fit, form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form));
}

// Waits for the window manager's frame and fits the window again to it.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget* form, QMargins assumed, bool fitted)
      : QObject(form), Form(form), Assumed(assumed), Fitted(fitted) {
    form->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The frame is known by the first paint after the window was framed.
    if (event->type() != QEvent::Paint) return false;
    const QMargins frame = Form->windowHandle()->frameMargins();
    if (frame.isNull()) return false;
    Form->removeEventFilter(this);
    deleteLater();
    if (frame != Assumed) {
      const Form1Fit fit = FitWithFrame(Form, frame);
      if (Fitted || !KeepsDrawnSize(fit)) ApplyFit(Form, fit, frame);
    }
    return false;
  }

 private:
  QWidget* Form;
  QMargins Assumed;
  bool Fitted;
};

void FitForm1ToScreen(QWidget* form) {
  const QMargins known = form->windowHandle() ? form->windowHandle()->frameMargins() : QMargins();
  const QMargins frame = known.isNull() ? UsualFrame : known;
  const Form1Fit fit = FitWithFrame(form, frame);
  const bool fitted = !KeepsDrawnSize(fit);
  if (fitted) ApplyFit(form, fit, frame);
  if (known.isNull()) new FrameWatch(form, frame, fitted);
}

QPoint ScrolledBy(const QWidget* form) {
  const auto* across = form->findChild<QScrollBar*>(ScrollAcrossName, Qt::FindDirectChildrenOnly);
  const auto* down = form->findChild<QScrollBar*>(ScrollDownName, Qt::FindDirectChildrenOnly);
  return QPoint(across ? across->value() : 0, down ? down->value() : 0);
}
