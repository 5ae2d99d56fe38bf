/*
 * Writes the report's fixed ending: a text drawing of the frame with its loads and section numbers
 * 1 to 8, then the sign rules and units for M, N and Q. The drawing takes 22 lines and the rules
 * 6. Both parts finish with a line end, so the file is left at column 1.
 */
#include <string>

#include "report/load_line.h"
#include "report/report_tail.h"

static void PutLoadScheme(ReportFile& f) {
  const std::string_view column =
      "                 -->    **                                       **    -->";
  // Gives a blank line only when the file stands at column 1; otherwise it just ends the open
  // line.
  EndLine(f);
  PutLine(f, "                  qснег |||||||||||||||||||||||||||||||||||||||||||");
  EndLine(f);
  PutLine(f, "                  qс.в. |||||||||||||||||||||||||||||||||||||||||||");
  EndLine(f);
  PutLine(
      f, "    0.8*Fветр. ---->    *******************************************    ----> 0.6*Fветр.");
  PutLine(f, "                 -->  4-*                                         *-5  -->");
  PutLine(f, "                 -->    *  Dmax                           Dmin    *    -->");
  PutLine(f, "                 -->    *   |                                |    *    -->");
  // Each "\\" prints as one character, so this row looks two columns wider here than its
  // neighbours.
  PutLine(f, "                 -->    *  \\|/                              \\|/   *    -->");
  PutLine(f, "                 -->  3-*                                         *-6  -->");
  PutLine(f, "                 -->  2-** <---- T                               **-7  -->");
  PutLine(f, column);
  PutLine(f,
          "      0.8*qветр. -->    **                                       **    --> 0.6*qветр.");
  for (int i = 0; i < 4; ++i) PutLine(f, column);
  PutLine(f, "                 -->  1-**                                       **-8  -->");
  EndLine(f);
  PutLine(f, "                        Схема сечений и приложения нагрузок к раме");
  EndLine(f);
}

static void PutSignConventions(ReportFile& f) {
  // A std::string, because the rows below join it to literals with +.
  const std::string unit(ForceUnit);
  PutLine(f, "Принятые правила знаков  и единицы измерений внутренних усилий -");
  // Bending moments are in kN*m.
  PutText(f, "М+  растянутые волокна элемента расположены внутри контура рамы (в ");
  PutLine(f, unit + "*м),");
  PutText(f, "N+  растягивает элемент (в ");
  PutLine(f, unit + "),");
  PutText(f, "Q+  вращает отсеченную часть элемента по часовой стрелке (в ");
  PutLine(f, unit + ").");
  EndLine(f);
  EndLine(f);
}

void WriteReportTail(ReportFile& f) {
  PutLoadScheme(f);
  PutSignConventions(f);
}
