// The floor of the window's start: a plain Qt window of the same size with as many widgets of the
// same kinds as Form1 (17 text boxes, 25 labels, one button), default fonts, no content.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "bench/quit_when_idle.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare");
  window.setFixedSize(1313, 738);
  for (int k = 0; k < 17; ++k) {
    auto* box = new QLineEdit(&window);
    box->setGeometry(16 + (k / 9) * 600, 150 + (k % 9) * 36, 168, 29);
  }
  for (int k = 0; k < 25; ++k) {
    auto* label = new QLabel(QString("Label%1").arg(k + 1), &window);
    label->setGeometry(200 + (k / 13) * 600, 150 + (k % 13) * 36, 300, 25);
  }
  auto* button = new QPushButton("Command1", &window);
  button->setGeometry(96, 64, 168, 33);
  QuitWhenIdle(window);
  window.show();
  return app.exec();
}
