#include "bench/quit_when_idle.h"

#include <time.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

// Arms the idle watch at the window's first paint: an event loop that blocks after it has
// nothing left to do for the start.
struct FirstPaintWatch : QObject {
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QObject::connect(QAbstractEventDispatcher::instance(),
                       &QAbstractEventDispatcher::aboutToBlock, this, &FirstPaintWatch::Quit);
    }
    return false;
  }

  void Quit() {
    QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::printf("%lld\n", t.tv_sec * 1000000000LL + t.tv_nsec);
    std::fflush(stdout);
    QApplication::quit();
  }
};

void QuitWhenIdle(QWidget& window) {
  auto* watch = new FirstPaintWatch;
  watch->setParent(&window);
  window.installEventFilter(watch);
}
