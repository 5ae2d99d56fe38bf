// The program's start as the user gets it, Form1 shown, ending as soon as the window is idle.
#include <QApplication>

#include "bench/quit_when_idle.h"
#include "ui/qt/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Form1 form;
  QuitWhenIdle(form);
  form.show();
  return app.exec();
}
