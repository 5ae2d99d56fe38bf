#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "diagrams/case_sheet.h"
#include "ui/qt/diagram_export.h"
#include "ui/qt/results_page.h"

class QButtonGroup;
class QLabel;
class QFileDialog;
class QPrintDialog;
class QListWidget;
class QPrinter;
class QPushButton;
class QScrollArea;

// One diagram of a case, fitted into the widget with its caption above it; its labels are never
// drawn smaller than 8 pt of the screen.
class DiagramView : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  // `source` must outlive the view's showing of it; nullopt shows nothing.
  void Show(const std::optional<CaseSource>& source, DiagramKind kind);

  // The size the view needs within `room` for its labels to stay readable: `room`, or more.
  QSize ReadableSize(QSize room) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<CaseSource> Source;
  DiagramKind Kind = DiagramKind::M;
};

// The page "Эпюры": the five load cases in a list, the M, N or Q diagram of the chosen one
// (a switch picks which), and "Сохранить…" and "Печать…" for the chosen case's sheet of all
// three. Everything it draws is computed by the diagrams library from the press.
class DiagramsPage : public ResultsPage {
  Q_OBJECT

 public:
  explicit DiagramsPage(QWidget* parent = nullptr);
  void ShowPress(const ResultsInput& press, const ResultsContent& content) override;
  QSize sizeHint() const override;
  QSize WholeSize() const override;

  // 0-based, in run order; the choice stays from press to press.
  void ChooseCase(int index);
  void ChooseDiagram(DiagramKind kind);
  const CaseSheet& Sheet() const { return Shown; }

  // What the buttons do once a file or a printer is chosen; a save says under the buttons
  // where its file went, a failed one returns its message (shown in a message box by the
  // button) and leaves no file.
  std::string SaveSheetAs(const std::filesystem::path& file, SheetFormat format);
  void PrintSheetOn(QPrinter& printer) const;
  // The print dialog's printer: named as the chosen case's sheet is saved, and, to print to a
  // file, that file beside the report.
  void SetUpPrinter(QPrinter& printer) const;
  // The dialogs «Сохранить…» and «Печать…» open after a press, not yet shown; the printer's
  // is set up as above.
  std::unique_ptr<QFileDialog> MakeSaveDialog();
  std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter& printer);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Redraw();
  // The view at least as large as keeps its labels readable: the page scrolls below that.
  void KeepLabelsReadable();
  void Save();
  void Print();

  QListWidget* Cases;
  QButtonGroup* Kinds;
  QWidget* Side;
  QScrollArea* Scroll;
  DiagramView* View;
  QPushButton* SaveButton;
  QPushButton* PrintButton;
  QLabel* SaveStatus;
  const ResultsInput* Press = nullptr;
  const ResultsContent* Content = nullptr;
  CaseSheet Shown;
};
