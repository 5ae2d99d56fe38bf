// Renders Form1 after one press with a student's data into the PNG file named on the command
// line. The press writes its report into the current directory: run it in a scratch one.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "ui/window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: window_screenshot OUTPUT.png\n", stderr);
    return 2;
  }
  Form1 form;
  // Box number and text: name, group, then Text3 .. Text17.
  const std::pair<int, const char*> texts[] = {
      {1, "Петров ПП"}, {2, "ПГС-31"}, {3, "4.5"},  {4, "1"},    {5, "0.5"},
      {6, "10.5"},      {7, "8"},      {8, "1"},    {9, "24"},   {10, "4"},
      {11, "18"},       {12, "14"},    {13, "12"},  {14, "3.2"}, {15, "900"},
      {16, "250"},      {17, "30"},
  };
  for (const auto& [box, text] : texts)
    form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(box))->setText(QString::fromUtf8(text));
  form.show();
  form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "window_screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
