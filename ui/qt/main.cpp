/*
 * Starts the program: Russian texts for Qt first, then the input window and event loop.
 */
#include <QApplication>
#include <QTranslator>

#include "ui/qt/form1.h"
#include "ui/qt/qt_translation.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QTranslator qtInRussian;
  InstallRussianQtTranslation(app, qtInRussian);
  Form1 form;
  form.show();
  return app.exec();
}
