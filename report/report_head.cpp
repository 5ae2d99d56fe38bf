#include <initializer_list>
#include <string>

#include "report/number_forms.h"
#include "report/report_head.h"
#include "report/text_lines.h"

// The three credit lines of the banner, each exactly as long as its frame leaves room for.
static constexpr std::string_view DepartmentCredit =
    "РАЗРАБОТАНО НА КАФЕДРЕ МЕТАЛЛИЧЕСКИХ КОНСТРУКЦИЙ";
static constexpr std::string_view InstitutionCredit = "ИНЖЕНЕРНО-СТРОИТЕЛЬНАЯ ШКОЛА";
static constexpr std::string_view AuthorsCredit = "РАЗРАБОТКА: ГРУППА АВТОРОВ";
static_assert(CountUtf8Characters(DepartmentCredit) == 48);
static_assert(CountUtf8Characters(InstitutionCredit) == 28);
static_assert(CountUtf8Characters(AuthorsCredit) == 26);

// A banner line: an asterisk, the text between its left and right margins, an asterisk.
static void PutFramedLine(ReportFile& f, int left, std::string_view text, int right) {
  PutText(f, "*");
  PutText(f, std::string(left, ' '));
  PutText(f, text);
  PutText(f, std::string(right, ' '));
  PutLine(f, "*");
}

static void PutBanner(ReportFile& f) {
  const std::string border(97, '*');
  PutLine(f, border);
  PutLine(
      f,
      "*                           ПРОГРАММА СТАТИЧЕСКОГО РАСЧЕТА КАРКАСА                              *");
  PutLine(
      f,
      "*                       ОДНОЭТАЖНОГО ОДНОПРОЛЕТНОГО ПРОМЫШЛЕННОГО ЗДАНИЯ                        *");
  PutFramedLine(f, 23, DepartmentCredit, 24);
  PutFramedLine(f, 34, InstitutionCredit, 33);
  PutFramedLine(f, 95, "", 0);
  PutFramedLine(f, 56, AuthorsCredit, 13);
  PutLine(f, border);
}

// A row title and its values, each item followed by a zone move; the empty text between two
// values leaves a zone free, so that the values stand under their column headings.
static void PutEchoLine(ReportFile& f, std::string_view title,
                        std::initializer_list<double> values) {
  PutText(f, title);
  for (const double* v = values.begin(); v != values.end(); ++v) {
    NextZone(f);
    if (v != values.begin()) {
      PutText(f, "");
      NextZone(f);
    }
    PutNumber(f, *v);
  }
  EndLine(f);
}

static void PutInputEcho(ReportFile& f, const InputEcho& echo) {
  PutLine(
      f,
      "                    Нижняя часть колонны      Верхняя часть колонны               Ригель");
  PutEchoLine(f, "Высота (пролет) [м]", {echo.Hl, echo.Hu, echo.L});
  PutEchoLine(f, "Ширина [м]         ", {echo.bl, echo.bu});
  PutEchoLine(f, "Момент инерции     ", {echo.Il, echo.Iu, echo.Ig});
}

static void PutSectionNumberRow(ReportFile& f) {
  PutLine(f, "                                     Номера сечений рамы");
  PutText(f, "   ");
  for (int k = 1; k <= 8; ++k) PutDigitPattern(f, k, "      ##     ");
  EndLine(f);
}

void WriteStudentLine(ReportFile& f, std::string_view studentName, std::string_view groupName) {
  std::string student = "Исходные данные для расчета подготовил студент ";
  student.append(studentName).append(" группа ").append(groupName);
  PutLine(f, student);
}

void WriteReportHead(ReportFile& f, std::string_view studentName, std::string_view groupName,
                     const InputEcho& echo) {
  PutBanner(f);
  EndLine(f);
  WriteStudentLine(f, studentName, groupName);
  EndLine(f);
  PutInputEcho(f, echo);
  EndLine(f);
  PutSectionNumberRow(f);
}
