#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <filesystem>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The pieces of a results page that shows a text file as written: its full path and its text.

// A read-only line rather than a label: a long path never widens the window, and it can be
// selected and copied whole. A path longer than the line ends with an ellipsis and is shown
// whole as the line's tooltip, and in the line while it has the focus.
QLineEdit* MakePathLine(QWidget* parent, const QString& objectName);
void ShowPath(QLineEdit* line, const std::filesystem::path& file);

// The font the report and the other files are shown in: Courier, or Liberation Mono where no
// Courier is installed.
QFont ReportTextFont();

// Read-only, selectable and copyable, in the report's fixed-pitch font; the file's layout is
// its columns, so lines are never wrapped.
QPlainTextEdit* MakeFileText(QWidget* parent, const QString& objectName);

// The size of `page` (whose own hint is `around`) that shows `columns` by `lines` of `text`.
QSize FileTextPageHint(const QWidget& page, const QPlainTextEdit& text, QSize around, int columns,
                       int lines);
