#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "group_file/group_file.h"
#include "group_file/summary_sheet.h"
#include "ui/run/form_texts.h"

// The check of handed-in reports against the variants the teacher handed out: each report is
// checked as `--check` checks it, matched to its student's row of the variants file by the name
// and the group it states, and its fifteen values compared with the row's.

struct VariantRow {
  unsigned Line = 0;        // in the file
  std::string Name, Group;  // as in the file, which is what the student's report states
  std::array<std::string, NumberBoxes.size()> Texts;  // in the order of NumberBoxes
  std::array<double, NumberBoxes.size()> Values{};    // as a press reads them
};

struct VariantTable {
  std::vector<VariantRow> Rows;
  GroupEncoding Encoding = GroupEncoding::Utf8;
  char Separator = ',';
  bool DecimalCommaRead = false;
  std::string Fault;                   // why the file cannot be used at all
  std::vector<std::string> RowFaults;  // rows that could not be read, each with its line
};

// Reads a variants file, or any group file of `--batch`, in every encoding that reads.
VariantTable ReadVariantTable(GroupBytes source);

enum class VariantVerdict {
  Own,          // genuine, and of its student's own variant
  OtherInputs,  // genuine, of inputs other than its student's variant
  NotInGroup,   // genuine, but its name and group match no row, or more than one
  NotGenuine,   // not the program's report of the inputs it states
  NotAReport,
  Unreadable,
  Missing,  // a student of the file who handed in nothing
};

struct VariantJudgement {
  VariantVerdict Verdict = VariantVerdict::NotAReport;
  std::string Message;            // in the teacher's words
  std::vector<std::size_t> Rows;  // the rows of the student the report names
};

VariantJudgement JudgeVariantReport(std::string_view bytes, const VariantTable& table);

// The word of a verdict in the summary's column «Итог».
std::string_view VerdictWord(VariantVerdict verdict);

// The summary sheet of a check: one row per report, then one per student who handed in nothing.
SheetRow CheckSheetHeader();
SheetRow CheckSheetRow(const std::string& file, const VariantJudgement& judgement,
                       const VariantTable& table);
SheetRow MissingSheetRow(const VariantRow& row);
