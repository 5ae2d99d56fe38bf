/*
 * Shows one diagram of a chosen load case and saves or prints that case's whole sheet. ShowPress
 * keeps pointers to the press and its content, and nothing can be saved or printed through the
 * buttons before it. A change of case or diagram leads to Redraw, which copies the case's sheet
 * into Shown and gives its source to the view. Saving and printing then work from Shown, while the
 * press and the current row supply the suggested file name. The view's minimum size is recomputed
 * on each redraw with a case to show and whenever the scroll area is resized.
 */
#include "ui/qt/diagrams_page.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "diagrams/diagram_files.h"
#include "diagrams/sheet_style.h"
#include "files/utf8_path.h"
#include "ui/results/diagram_view.h"
#include "ui/qt/diagram_painting.h"

// The drawing's own smallest size, whatever its labels need.
static const QSize ViewFloor(160, 160);

void DiagramView::Show(const std::optional<CaseSource>& source, DiagramKind kind) {
  // Emptying and then constructing needs only a copy constructor; assigning one optional to
  // another would need CaseSource to be assignable too.
  Source.reset();
  if (source) Source.emplace(*source);
  Kind = kind;
  update();
}

QSize DiagramView::ReadableSize(QSize room) const {
  if (!Source) return room;
  const ViewSize needed = ReadableViewSize(*Source, Kind, room.width(), room.height());
  // Rounding up keeps a fraction of a pixel from making the view too small: a needed width of
  // 300.2 becomes 301.
  return room.expandedTo(QSize(int(std::ceil(needed.Width)), int(std::ceil(needed.Height))));
}

void DiagramView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!Source) return;
  // The layout is computed afresh from the current widget size on each paint, so a resize needs no
  // stored geometry to be updated.
  const DiagramViewLayout view = LayOutDiagramView(*Source, Kind, width(), height());
  PaintText(painter, view.Caption.X, view.Caption.Y + view.Caption.Height / 2, view.CaptionSize,
            QString::fromLatin1(TitleFace.data(), TitleFace.size()), PanelCaption(Kind), false);
  PaintPanel(painter, view.Drawing.Panel, view.Drawing.Mapping);
}

DiagramsPage::DiagramsPage(QWidget* parent)
    : ResultsPage(parent),
      Cases(new QListWidget),
      Kinds(new QButtonGroup(this)),
      Side(new QWidget),
      Scroll(new QScrollArea),
      View(new DiagramView),
      SaveButton(new QPushButton(QStringLiteral("Сохранить…"))),
      PrintButton(new QPushButton(QStringLiteral("Печать…"))),
      SaveStatus(new QLabel) {
  for (LoadCase c : LoadCasesInRunOrder)
    Cases->addItem(QString::fromUtf8(NamesOf(c).Title.data(), NamesOf(c).Title.size()));
  Cases->setCurrentRow(0);
  // The five cases without scrolling; a narrow window elides their titles.
  Cases->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Cases->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Cases->setTextElideMode(Qt::ElideRight);
  // Row height times count plus the frame at top and bottom: five rows of 20 px with a 1 px frame
  // take 102 px. The items must be added before this.
  Cases->setFixedHeight(Cases->sizeHintForRow(0) * Cases->count() + 2 * Cases->frameWidth());
  Cases->setMaximumWidth(Cases->sizeHintForColumn(0) + 2 * Cases->frameWidth() + 4);

  auto* side = new QVBoxLayout(Side);
  side->setContentsMargins(0, 0, 0, 0);
  side->addWidget(Cases);
  for (DiagramKind kind : DiagramKinds) {
    auto* button = new QRadioButton(QString::fromStdString(PanelCaption(kind)));
    // The button's id is the kind's numeric value; Redraw uses that id as an index into
    // DiagramKinds, so the array must stay in the order of those values, from 0.
    Kinds->addButton(button, static_cast<int>(kind));
    side->addWidget(button);
  }
  Kinds->button(static_cast<int>(DiagramKind::M))->setChecked(true);
  side->addSpacing(8);
  side->addWidget(SaveButton);
  side->addWidget(PrintButton);
  // Where the last save put its file.
  SaveStatus->setObjectName(QStringLiteral("DiagramsSaveStatus"));
  SaveStatus->setTextFormat(Qt::PlainText);
  SaveStatus->setWordWrap(true);
  SaveStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
  side->addWidget(SaveStatus);
  side->addStretch(1);

  View->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  View->setMinimumSize(ViewFloor);
  Scroll->setWidget(View);
  // The scroll area stretches the view to fill it but never below the view's minimum size; once
  // that minimum exceeds the room, scroll bars appear.
  Scroll->setWidgetResizable(true);
  Scroll->setFrameShape(QFrame::NoFrame);
  Scroll->setMinimumSize(ViewFloor);
  Scroll->installEventFilter(this);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Side);
  layout->addWidget(Scroll, 1);

  connect(Cases, &QListWidget::currentRowChanged, this, [this] { Redraw(); });
  // idClicked comes from clicks, not from setChecked, which is why ChooseDiagram redraws by
  // itself. A row set in code does emit currentRowChanged, so ChooseCase need not.
  connect(Kinds, &QButtonGroup::idClicked, this, [this] { Redraw(); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { Save(); });
  connect(PrintButton, &QPushButton::clicked, this, [this] { Print(); });
  SaveButton->setEnabled(false);
  PrintButton->setEnabled(false);
}

QSize DiagramsPage::sizeHint() const { return {900, 620}; }

// The list and the switch beside the chosen diagram as small as keeps its labels readable.
QSize DiagramsPage::WholeSize() const {
  // A room of 1 by 1 asks for the least readable size. Before a press the view returns that room
  // unchanged, and ViewFloor makes it 160 by 160.
  const QSize view = View->ReadableSize(QSize(1, 1)).expandedTo(ViewFloor);
  const QMargins margins = layout()->contentsMargins();
  return {Side->sizeHint().width() + layout()->spacing() + view.width() + margins.left() +
              margins.right(),
          std::max(Side->sizeHint().height(), view.height()) + margins.top() + margins.bottom()};
}

// The drawing keeps most of a narrow page; the list then elides the cases' titles.
void DiagramsPage::resizeEvent(QResizeEvent* event) {
  // A third of the page, but at least 120 px: a page 900 wide allows 300, one 300 wide allows 120.
  Side->setMaximumWidth(std::max(120, width() / 3));
  ResultsPage::resizeEvent(event);
}

// The room for the drawing changes with the scroll area's size, which its layout gives it.
bool DiagramsPage::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed and still passed on, so the scroll area handles its own resize.
  if (watched == Scroll && event->type() == QEvent::Resize) KeepLabelsReadable();
  return ResultsPage::eventFilter(watched, event);
}

void DiagramsPage::KeepLabelsReadable() {
  // The maximum viewport size is the room as if no scroll bars were shown, so their appearing does
  // not change the result and set off another round of resizing.
  View->setMinimumSize(View->ReadableSize(Scroll->maximumViewportSize()).expandedTo(ViewFloor));
}

// Only the addresses are kept, so both objects must live as long as the page may redraw, save or
// print from them. The last save's message is cleared because it spoke of the previous press.
void DiagramsPage::ShowPress(const ResultsInput& press, const ResultsContent& content) {
  Press = &press;
  Content = &content;
  SaveButton->setEnabled(true);
  PrintButton->setEnabled(true);
  SaveStatus->clear();
  Redraw();
}

void DiagramsPage::ChooseCase(int index) { Cases->setCurrentRow(index); }

void DiagramsPage::ChooseDiagram(DiagramKind kind) {
  Kinds->button(static_cast<int>(kind))->setChecked(true);
  Redraw();
}

void DiagramsPage::Redraw() {
  const int index = Cases->currentRow();
  // Before the first press, with no row selected or with a row beyond the cases, the view is
  // emptied.
  if (!Content || index < 0 || static_cast<std::size_t>(index) >= Content->Cases.size()) {
    View->Show(std::nullopt, DiagramKind::M);
    return;
  }
  const CaseContent& shown = Content->Cases[index];
  Shown = shown.Sheet;
  // One button is checked from the constructor on and the group is exclusive, so checkedId is not
  // -1 here.
  View->Show(shown.Source, DiagramKinds[Kinds->checkedId()]);
  KeepLabelsReadable();
}

std::string DiagramsPage::SaveSheetAs(const std::filesystem::path& file, SheetFormat format) {
  // An empty string means success. On failure the status is cleared, so it does not go on naming
  // an earlier file.
  const std::string failure = SaveSheet(Shown, format, file);
  SaveStatus->setText(failure.empty() ? QString::fromStdString(SheetSavedMessage(file))
                                      : QString());
  return failure;
}

void DiagramsPage::PrintSheetOn(QPrinter& printer) const { PrintSheet(Shown, printer); }

static const std::array<std::pair<SheetFormat, QString>, 3> SaveFilters = {{
    {SheetFormat::Svg, QStringLiteral("Рисунок SVG (*.svg)")},
    {SheetFormat::Png, QStringLiteral("Изображение PNG (*.png)")},
    {SheetFormat::Pdf, QStringLiteral("Документ PDF (*.pdf)")},
}};

// Case `index`'s sheet as a file of `extension` beside the report.
static std::filesystem::path SheetFileBeside(const ResultsInput& press,
                                             const ResultsContent& content, int index,
                                             std::string_view extension) {
  // The index must be a position in content.Cases. Only the extension differs between uses, so a
  // sheet file named a.svg is suggested as a.pdf for printing.
  std::filesystem::path file = press.Directory / PathFromUtf8(content.Cases[index].SheetFileName);
  return file.replace_extension(extension);
}

// Reads through Press and Content, so it may be called only after ShowPress; Save checks this
// first.
std::unique_ptr<QFileDialog> DiagramsPage::MakeSaveDialog() {
  QStringList names;
  for (const auto& f : SaveFilters) names << f.second;
  const std::filesystem::path file = SheetFileBeside(*Press, *Content, Cases->currentRow(), ".svg");
  auto dialog = std::make_unique<QFileDialog>(this, QStringLiteral("Сохранить эпюры"),
                                              QString::fromStdString(Utf8FromPath(file)),
                                              names.join(QStringLiteral(";;")));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->selectFile(QString::fromStdString(Utf8FromPath(file)));
  return dialog;
}

void DiagramsPage::Save() {
  if (!Press) return;
  const std::unique_ptr<QFileDialog> dialog = MakeSaveDialog();
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  // SVG, the first entry, stands if the dialog's filter matches none of the texts.
  qsizetype filter = 0;
  for (std::size_t i = 0; i < SaveFilters.size(); ++i)
    if (SaveFilters[i].second == dialog->selectedNameFilter()) filter = qsizetype(i);
  // The format to write is the one returned with the path, not the filter's own, as the typed name
  // takes part in the choice.
  const SheetFile file =
      ChooseSheetFile(dialog->selectedFiles().front().toStdString(), SaveFilters[filter].first);
  const std::string failure = SaveSheetAs(file.File, file.Format);
  if (!failure.empty())
    QMessageBox::warning(this, QStringLiteral("Эпюры не сохранены"),
                         QString::fromStdString(failure));
}

void DiagramsPage::SetUpPrinter(QPrinter& printer) const {
  if (!Press) return;
  const std::filesystem::path file = SheetFileBeside(*Press, *Content, Cases->currentRow(), ".pdf");
  // The stem drops the folder and extension: a file a.pdf gives the document name a.
  printer.setDocName(QString::fromStdString(Utf8FromPath(file.stem())));
  // Where no printer is installed the dialog can only print to a file: it gets the one a save
  // suggests. A printer, where there is one, stays the dialog's first choice.
  if (QPrinterInfo::availablePrinterNames().isEmpty())
    printer.setOutputFileName(QString::fromStdString(Utf8FromPath(file)));
}

// The dialog keeps a pointer to the printer and writes the user's choices into it, so the printer
// must outlive the dialog.
std::unique_ptr<QPrintDialog> DiagramsPage::MakePrintDialog(QPrinter& printer) {
  SetUpPrinter(printer);
  auto dialog = std::make_unique<QPrintDialog>(&printer, this);
  dialog->setWindowTitle(QStringLiteral("Печать эпюр"));
  return dialog;
}

void DiagramsPage::Print() {
  if (!Press) return;
  QPrinter printer;
  // The dialog is a temporary, gone before printing starts; its choices remain in the printer.
  if (MakePrintDialog(printer)->exec() == QDialog::Accepted) PrintSheetOn(printer);
}
