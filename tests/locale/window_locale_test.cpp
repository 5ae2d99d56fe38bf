// The window in a process started with a Russian locale. QApplication calls
// setlocale(LC_ALL, ""), so from then on every locale-aware conversion of the C library uses a
// decimal comma: the window must still read "12.5" as 12.5 and print "." in the report.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <utility>

#include "ui/run/run.h"
#include "ui/qt/form1.h"

// Box number and text of a valid frame; Hl (Text6) is "12.5", bu (Text5) prints as ".5".
static const std::pair<int, const char*> FrameTexts[] = {
    {1, "Петров ПП"}, {2, "3ПГ311"}, {3, "4.5"},  {4, "1"},    {5, "0.5"},  {6, "12.5"},
    {7, "5"},         {8, "1"},      {9, "24"},   {10, "10"},  {11, "3.5"}, {12, "2"},
    {13, "10"},       {14, "2.5"},   {15, "500"}, {16, "150"}, {17, "20"},
};
static const char ReportName[] = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";

static QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A comma between digits, or after the sign position of a number below 1 (" ,5").
static bool HasDecimalComma(const QByteArray& report) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (qsizetype i = 1; i + 1 < report.size(); ++i) {
    if (report[i] == ',' && isDigit(report[i + 1]) &&
        (isDigit(report[i - 1]) || report[i - 1] == ' '))
      return true;
  }
  return false;
}

class WindowLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void ReadsAndPrintsPointsInRussianLocale() {
    // Without a decimal comma in force this test would prove nothing.
    if (QByteArray(std::localeconv()->decimal_point) != ",")
      QSKIP("the locale ru_RU.UTF-8 is not installed (scripts/install-deps generates it)");

    QTemporaryDir windowDir, plainDir;
    QVERIFY(windowDir.isValid() && plainDir.isValid());
    QVERIFY(QDir::setCurrent(windowDir.path()));
    Form1 form;
    FormTexts texts;
    for (const auto& [box, text] : FrameTexts) {
      form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(box))
          ->setText(QString::fromUtf8(text));
      texts.Text[box] = text;
    }
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QDir::setCurrent(QDir::tempPath());
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label25"))->text(),
             QStringLiteral("Расчет успешно выполнен. Сформирован файл ") +
                 QString::fromUtf8(ReportName));

    const QByteArray report = ReadAll(windowDir.filePath(QString::fromUtf8(ReportName)));
    QVERIFY(report.contains(" 12.5 "));
    QVERIFY(report.contains(" .5 "));
    QVERIFY(!HasDecimalComma(report));

    // The same texts run under the C locale give the same bytes.
    std::setlocale(LC_ALL, "C");
    QVERIFY(RunCalculation(texts, plainDir.path().toStdString()).End == RunEnd::ReportWritten);
    QCOMPARE(ReadAll(plainDir.filePath(QString::fromUtf8(ReportName))), report);
  }
};

QTEST_MAIN(WindowLocaleTest)
#include "window_locale_test.moc"
