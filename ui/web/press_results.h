#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "ui/form1_state/form1_state.h"

// The page's press of its button, as every window makes it (RunForm1Press), into a folder of
// the module's memory file system; and what the page shows and offers of the press shown.

// The bytes of the files the page offers of the press shown.
struct PageFiles {
  std::string ReportBytes;  // the report as written
  // By row of OutputFiles: each file beside the report as its «Сохранить в файл» writes it,
  // made when first offered.
  std::array<std::optional<std::string>, OutputFiles.size()> Beside;
};

// The folder every press writes into, emptied before each: a fresh folder on a student's disk.
void EnterPressFolder();

// Runs the press of the texts typed into the boxes (typed[1..17]) on the page's `form`; a press
// that wrote its report is shown from now on, with its report's bytes in `files`.
Form1Press RunPagePress(Form1State& form, const std::array<std::string, 18>& typed,
                        PageFiles& files);

// The rows whose file the page downloads, by the number the page's script gives each: the
// report (0), then the files beside it in the order of the table.
std::optional<std::size_t> DownloadedRow(int file);

// The bytes of row `row`'s file of the press shown, as karkas-cli writes it.
const std::string& FileBytesOf(Form1State& form, PageFiles& files, std::size_t row);

// The press as the page's script reads it: Label25, the boxes the press rewrote, the surface
// lines, and for a written report its file name, the warning of links that are not rigid and
// the notes on the student's slips; after one that wrote nothing, the line that says the
// results shown are old.
std::string PressJson(const Form1State& form, const Form1Press& press);

// The results beyond the report: each page's file name and text, each case's title and the
// name its sheet of diagrams is offered under, the captions of the three diagrams, and the
// choice of «Сочетания» as the windows' page offers it: the codes in their list's order, the
// one chosen and gamma_f as its box holds it.
std::string ResultsJson(Form1State& form);

// A choice on «Сочетания»: the code by its place in that list and gamma_f as typed, taken as
// the windows take it (ChooseRules); the files that follow the rules are made again when next
// offered. The status to show ("" or why gamma_f was not taken) and each such page's file
// name and text.
std::string ChooseRulesJson(Form1State& form, PageFiles& files, int code,
                            std::string_view typedFactor);
