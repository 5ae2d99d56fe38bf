// The page "Эпюры" of the results window on the offscreen platform, after presses of the real
// Form1: it draws every diagram of every case, saves the chosen case as SVG (the same file as
// karkas-cli --diagrams), PNG and PDF, prints, and a save that fails leaves no file.
#include "ui/qt/diagrams_page.h"

#include <QImage>
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QFileDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <set>

#include "diagrams/diagram_files.h"
#include "diagrams/sheet_style.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/qt/form1_driver.h"
#include "ui/qt/form1.h"
#include "ui/qt/qt_translation.h"
#include "ui/qt/results_window.h"

static DiagramsPage* PageOf(const Form1& form) {
  return form.Results() ? form.Results()->findChild<DiagramsPage*>() : nullptr;
}

static int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Page objects of a PDF, not counting the page tree's "/Type /Pages".
static int PageCount(const std::string& pdf) {
  return Count(pdf, "/Type /Page") - Count(pdf, "/Type /Pages");
}

static std::string Bytes(const QString& file) { return ReadBytes(file.toStdString()); }

class DiagramsPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    WorkDir = std::make_unique<ScratchWorkingDirectory>();
    QVERIFY(WorkDir->Entered());
    Form = std::make_unique<Form1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    FillBoxes(*Form, ExampleFrameTexts());
    Click(*Form);
    QVERIFY(PageOf(*Form));
    QTabWidget* tabs = Form->Results()->findChild<QTabWidget*>();
    QCOMPARE(tabs->tabText(tabs->indexOf(PageOf(*Form))), QStringLiteral("Эпюры"));
    tabs->setCurrentWidget(PageOf(*Form));
    QVERIFY(QTest::qWaitForWindowExposed(Form->Results()));
  }
  void cleanup() {
    Form.reset();
    WorkDir.reset();
  }

  // Every diagram of every case is painted, and each differs from every other.
  void drawsEveryDiagramOfEveryCase() {
    DiagramsPage& page = *PageOf(*Form);
    DiagramView* view = page.findChild<DiagramView*>();
    std::set<QByteArray> pictures;
    for (int c = 0; c < int(LoadCasesInRunOrder.size()); ++c) {
      page.ChooseCase(c);
      QCOMPARE(page.Sheet().Title, std::string(NamesOf(LoadCasesInRunOrder[c]).Title));
      for (DiagramKind kind : DiagramKinds) {
        page.ChooseDiagram(kind);
        const QImage image = view->grab().toImage();
        int inked = 0;
        for (int y = 0; y < image.height(); y += 2)
          for (int x = 0; x < image.width(); x += 2)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY2(inked > 500, qPrintable(QString("case %1 kind %2").arg(c).arg(int(kind))));
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
      }
    }
    QCOMPARE(pictures.size(), std::size_t(15));
  }

  // The chosen case stays chosen through a later press, and shows that press's values.
  void keepsTheChosenCaseThroughTheNextPress() {
    DiagramsPage& page = *PageOf(*Form);
    page.ChooseCase(4);
    page.ChooseDiagram(DiagramKind::Q);
    const std::string before = page.Sheet().Panels[2].Labels[0].Text;
    FormTexts texts = ExampleFrameTexts();
    texts.Text[17] = "20";  // T doubled: the horizontal crane case's shears double
    FillBoxes(*Form, texts);
    Click(*Form);
    QCOMPARE(page.Sheet().Title, std::string(NamesOf(LoadCase::CraneHorizontal).Title));
    QCOMPARE(before, std::string("\u22126.933"));
    QCOMPARE(QString::fromStdString(page.Sheet().Panels[2].Labels[0].Text),
             QStringLiteral("\u221213.865"));
  }

  // A press whose equations have no solution: the page paints the frame and its loads with the
  // note instead of diagrams, on the screen and on the sheet it saves and prints.
  void caseWithoutSolutionShowsTheNoteAndNoDiagram() {
    DiagramsPage& page = *PageOf(*Form);
    DiagramView* view = page.findChild<DiagramView*>();
    page.ChooseCase(0);
    page.ChooseDiagram(DiagramKind::M);
    const QImage solved = view->grab().toImage();
    FormTexts texts = ExampleFrameTexts();
    for (int box : {4, 7, 10}) texts.Text[box] = "1e12";  // Iu, Il, Ig
    texts.Text[5] = "0.999";                              // bu: a step too narrow to solve
    FillBoxes(*Form, texts);
    Click(*Form);
    QVERIFY(!Form->Results()->Press().Outcome.Solution.Cases[0].Solved);
    for (const DiagramPanel& panel : page.Sheet().Panels) {
      QVERIFY(panel.Areas.empty());
      int notes = 0;
      for (const Label& label : panel.Labels)
        notes += label.Kind == LabelKind::Note && label.Text == NotDrawnText;
      QCOMPARE(notes, 1);
      QVERIFY(!panel.Loads.Arrows.empty());
    }
    // No moment diagram's fill anywhere, but the loads' colour.
    const QRgb fill = QColor(QStringLiteral("#d4e2f4")).rgb();
    const QRgb load = QColor(QString::fromLatin1(LoadColour.data(), LoadColour.size())).rgb();
    const auto pixels = [](const QImage& image, QRgb colour) {
      int n = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
      return n;
    };
    const QImage unsolved = view->grab().toImage();
    QVERIFY(pixels(solved, fill) > 500);
    QCOMPARE(pixels(unsolved, fill), 0);
    QVERIFY(pixels(unsolved, load) > 50);
  }

  void savesSvgPngAndPdf() {
    DiagramsPage& page = *PageOf(*Form);
    page.ChooseCase(2);
    const QString svg = WorkDir->FilePath(QStringLiteral("ветер.svg"));
    const QString png = WorkDir->FilePath(QStringLiteral("ветер.png"));
    const QString pdf = WorkDir->FilePath(QStringLiteral("ветер.pdf"));
    QCOMPARE(page.SaveSheetAs(svg.toStdString(), SheetFormat::Svg), std::string());
    QCOMPARE(page.SaveSheetAs(png.toStdString(), SheetFormat::Png), std::string());
    QCOMPARE(page.SaveSheetAs(pdf.toStdString(), SheetFormat::Pdf), std::string());
    // The page says where the last one went.
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("DiagramsSaveStatus"))->text(),
             QStringLiteral("Эпюры сохранены в файл ") + pdf);

    // The window's SVG is the command line's file of that case.
    const DiagramFiles files = WriteDiagramFiles(Form->Results()->Press().Outcome.Input,
                                                 Form->Results()->Press().Outcome.Solution, "",
                                                 WorkDir->FilePath(QString()).toStdString());
    QCOMPARE(files.Failure, std::string());
    QCOMPARE(Bytes(svg), Bytes(WorkDir->FilePath(QString::fromStdString(files.Written[2]))));
    QVERIFY(Bytes(svg).rfind("<?xml", 0) == 0);

    const std::string pngBytes = Bytes(png);
    QVERIFY(pngBytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0);
    const QImage image(png);
    QCOMPARE(image.width(), 2 * int(SheetWidth));
    QVERIFY(image.height() > image.width());

    const std::string pdfBytes = Bytes(pdf);
    QVERIFY(pdfBytes.rfind("%PDF-", 0) == 0);
    QCOMPARE(PageCount(pdfBytes), 1);
  }

  // The print dialog in Russian where Qt's catalogue is installed, as it is left where it is
  // not; to print to a file it suggests the sheet's own file beside the report.
  void printDialogInRussianSuggestsTheSheetsFile() {
    const auto buttons = [](const QDialog& dialog) {
      QStringList texts;
      for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) texts << b->text();
      return texts;
    };
    DiagramsPage* page = PageOf(*Form);
    page->ChooseCase(2);
    QPrinter printer;
    page->SetUpPrinter(printer);
    const QString name =
        QString::fromStdString(DiagramFileName(LoadCase::Wind, "Петров ПП", "3ПГ311", "pdf"));
    QCOMPARE(printer.docName() + QStringLiteral(".pdf"), name);
    {
      QTemporaryDir empty;
      QTranslator none;
      QVERIFY(!InstallRussianQtTranslation(*qApp, none, empty.path()));
      QPrintDialog dialog(&printer, page);
      QVERIFY(buttons(dialog).contains(QStringLiteral("Cancel")));
    }
    QTranslator russian;
    QVERIFY(InstallRussianQtTranslation(*qApp, russian));
    QPrinter asked;
    const std::unique_ptr<QPrintDialog> dialog = page->MakePrintDialog(asked);
    QVERIFY(buttons(*dialog).contains(QStringLiteral("Отмена")));
    QVERIFY(!buttons(*dialog).contains(QStringLiteral("Cancel")));
    if (QPrinterInfo::availablePrinterNames().isEmpty())
      QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->text(),
               QDir::current().absoluteFilePath(name));
    // Saving suggests the same folder and the sheet's name, in Russian too.
    const std::unique_ptr<QFileDialog> save = page->MakeSaveDialog();
    save->setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(save->selectedFiles(),
             QStringList{QDir::current().absoluteFilePath(QString::fromStdString(
                 DiagramFileName(LoadCase::Wind, "Петров ПП", "3ПГ311", "svg")))});
    QVERIFY(buttons(*save).contains(QStringLiteral("Отмена")));
  }

  void printsOnePage() {
    DiagramsPage& page = *PageOf(*Form);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = WorkDir->FilePath(QStringLiteral("печать.pdf"));
    printer.setOutputFileName(file);
    page.PrintSheetOn(printer);
    const std::string bytes = Bytes(file);
    QVERIFY(bytes.rfind("%PDF-", 0) == 0);
    QCOMPARE(PageCount(bytes), 1);
  }

  // A folder that does not exist, and a name taken by a folder: the message says the diagram
  // file was not written, and nothing is left behind, not even a temporary file.
  void aFailedSaveGivesItsMessageAndNoFile() {
    DiagramsPage& page = *PageOf(*Form);
    const QDir dir(WorkDir->FilePath(QString()));
    const QStringList before =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const std::string missing = page.SaveSheetAs(
        WorkDir->FilePath(QStringLiteral("нет/эпюры.svg")).toStdString(), SheetFormat::Svg);
    QVERIFY2(missing.rfind("Файл эпюр не записан: ", 0) == 0, missing.c_str());
    QVERIFY(dir.mkdir(QStringLiteral("занято.png")));
    QVERIFY(QDir(dir.filePath(QStringLiteral("занято.png"))).mkdir(QStringLiteral("x")));
    const std::string taken = page.SaveSheetAs(
        WorkDir->FilePath(QStringLiteral("занято.png")).toStdString(), SheetFormat::Png);
    QVERIFY2(taken.rfind("Файл эпюр не записан: ", 0) == 0, taken.c_str());
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("DiagramsSaveStatus"))->text(), QString());
    QStringList after = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    after.removeOne(QStringLiteral("занято.png"));
    QCOMPARE(after, before);
  }

 private:
  std::unique_ptr<ScratchWorkingDirectory> WorkDir;
  std::unique_ptr<Form1> Form;
};

QTEST_MAIN(DiagramsPageTest)
#include "diagrams_page_test.moc"
