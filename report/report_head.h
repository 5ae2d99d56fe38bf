#pragma once

#include <string_view>

#include "report/report_file.h"

// The frame's dimensions as the input echo shows them.
struct InputEcho {
  double Hl, Hu, L;
  double bl, bu;
  double Il, Iu, Ig;
};

// "Исходные данные для расчета подготовил студент <name> группа <group>", name and group as
// typed, and its line end.
void WriteStudentLine(ReportFile& f, std::string_view studentName, std::string_view groupName);

// Banner, student line, input echo and section-number row (lines 1 to 18).
void WriteReportHead(ReportFile& f, std::string_view studentName, std::string_view groupName,
                     const InputEcho& echo);
