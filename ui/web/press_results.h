#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/form1/form1_press.h"
#include "ui/results/results_content.h"

// The page's press of its button, as every window makes it (RunForm1Press), into a folder of
// the module's memory file system; and what the page shows and offers of it.
struct WebPress {
  Form1Press Press;
  ResultsInput Results;      // of a press that wrote its report
  std::string ReportBytes;   // the report as written
  // Made when the page first shows more than the report, or offers another file: a press
  // itself is the run and its report.
  std::optional<ResultsContent> Content;
  std::optional<std::string> CombinationsBytes, TraceBytes;
};

// The folder every press writes into, emptied before each: a fresh folder on a student's disk.
void EnterPressFolder();

// Runs the press of the texts typed into the boxes (typed[1..17]) on the page's `form`.
// `press` must stay where it is while its content is used: the content refers into it.
void RunPagePress(FormTexts& form, const std::array<std::string, 18>& typed, WebPress& press);

// The page «Эпюры», «Сочетания» and «Ход расчета» of a press that wrote its report.
const ResultsContent& ContentOf(WebPress& press);

// 0 the report, 1 the combinations, 2 the trace, as karkas-cli writes them.
const std::string& FileBytesOf(WebPress& press, int file);

// The press as the page's script reads it: Label25, the boxes the press rewrote, the surface
// lines, and for a written report its file name and the warning of links that are not rigid.
std::string PressJson(const FormTexts& form, const WebPress& press);

// The results beyond the report: each page's file name and text, each case's title and the
// name its sheet of diagrams is offered under, and the captions of the three diagrams.
std::string ResultsJson(WebPress& press);
