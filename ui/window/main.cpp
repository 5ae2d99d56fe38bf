/*
 * Starts Qt, puts Qt's own texts into Russian, then shows Form1 and runs the event loop.
 */
#include <QApplication>
#include <QTranslator>

#include "ui/window/form1.h"
#include "ui/window/qt_translation.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QTranslator qtInRussian;
  InstallRussianQtTranslation(app, qtInRussian);
  Form1 form;
  form.show();
  return app.exec();
}
