#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/run/form_texts.h"

// A report file dropped onto Form1, to come back to the work it was written from.

// A report of the program fills the seventeen boxes with the texts it was written from
// (recovered as its check recovers them) and Label25 says so, with how the file compares
// with their run; any other file leaves the boxes as they were and Label25 says why.
// `fileName` is the file's name as the user sees it, `bytes` its start (ReadFileStart with
// ReportSizeLimit).
void FillFormFromReport(FormTexts& form, std::string_view fileName, std::string_view bytes);

// The same for the file itself, read first: a file that cannot be read leaves the boxes as
// they were, and Label25 says why.
void FillFormFromReportFile(FormTexts& form, const std::filesystem::path& file);
