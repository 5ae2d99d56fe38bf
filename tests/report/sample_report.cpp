/*
 * Builds a complete report in memory from fixed tables, so repeated calls give the same bytes to
 * compare. The head is written first, then five blocks that take their load line and their M, N
 * and Q rows from the same index, then the tail, all added to one ReportFile. The splitter turns
 * such text back into lines.
 */
#include "tests/report/sample_report.h"

#include "report/report_head.h"
#include "report/report_tail.h"

// Texts and numbers alternate within a line: the wind load has the values 10.0 and 2.5 between
// three texts. The order of the lines must match that of Forces, since one index picks from both.
static const std::vector<LineItem> LoadLines[5] = {
    {std::string("Нагрузка от собственного веса шатра (qс.в.="), 3.5, std::string("кН/м)")},
    {std::string("Снеговая нагрузка (qснег ="), 1.8, std::string("кН/м)")},
    {std::string("Ветровая нагрузка (Fветр.="), 10.0, std::string("кН,  qветр.="), 2.5,
     std::string("кН/м)")},
    {std::string("Вертикальная крановая нагрузка (Dmax ="), 1250.0, std::string("кН, Dmin="),
     340.5, std::string("кН)")},
    {std::string("Горизонтальная крановая нагрузка (T="), 42.25, std::string("кН)")},
};

// M, N and Q of each case by section 1..8 (index 0 unused).
static const SectionValues Forces[5][3] = {
    {{0, -33.3375, 52.75, 123.25, -5, 0, 7.0625, -812.4, 1500.125},
     {0, -45.5, -45.5, -12.25, -12.25, -12.25, -12.25, -45.5, -45.5},
     {0, 3.2, 3.2, -0.0004, 1.1, -1.1, 0.0004, -3.2, -3.2}},
    {{0, -17.14, 27.125, 64.5, -2.6, 0.1875, 3.7, -420.3, 777.7},
     {0, -23.4, -23.4, -6.3, -6.3, -6.3, -6.3, -23.4, -23.4},
     {0, 1.64, 1.64, 0.0, 0.55, -0.55, -0.0, -1.64, -1.64}},
    {{0, 251.6, -131.9, -88.45, 150.2, -140.8, 70.35, 101.1, -239.7},
     {0, 12.2, 12.2, 8.5, 8.5, -8.5, -8.5, -12.2, -12.2},
     {0, -41.75, -30.5, -18.25, -10.9, -10.9, -9.4, -21.1, -33.7}},
    {{0, -1234.5678, 2345.6785, -987.654, 456.789, -456.789, 987.654, -2345.6785, 1234.5678},
     {0, -1250, -1250, 0, 0, 0, 0, -340.5, -340.5},
     {0, -92.4, -92.4, 13.8, 13.8, 13.8, 13.8, 92.4, 92.4}},
    {{0, 310.0, -215.5, 99.9994, -99.9994, 9.9994, -9.9994, 215.5, -310.0},
     {0, -0.9, -0.9, 0.25, 0.25, -0.25, -0.25, 0.9, 0.9},
     {0, 21.125, 21.125, -42.25, 20.0, -20.0, 42.25, -21.125, -21.125}},
};

ReportFile WriteSampleReport(int unsolvedCase) {
  ReportFile f;
  const InputEcho echo{.Hl = 12, .Hu = 4.5, .L = 24, .bl = 1, .bu = 0.5,
                       .Il = 4.8, .Iu = 1, .Ig = 3.6};
  WriteReportHead(f, "Иванов И.И.", "ПГС-41", echo);
  for (int c = 0; c < 5; ++c) {
    WriteLoadLine(f, LoadLines[c]);
    // The extra line has to come after the load line and before the rows. The default -1 equals no
    // index, so nothing is added.
    if (c == unsolvedCase) WriteNoSolution(f);
    WriteResultRows(f, Forces[c][0], Forces[c][1], Forces[c][2]);
  }
  WriteReportTail(f);
  return f;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  // The text after the last CR LF is kept even when empty, so a file that ends in CR LF gives an
  // empty last line.
  lines.push_back(bytes.substr(start));
  return lines;
}
