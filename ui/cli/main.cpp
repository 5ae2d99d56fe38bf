// karkas-cli: the window's run from a command line, for one student or a whole group, and the
// check of a report a student handed in.

#include <ext/stdio_sync_filebuf.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cli/against_run.h"
#include "ui/cli/batch_run.h"
#include "ui/cli/box_fields.h"
#include "ui/cli/check_command.h"
#include "ui/cli/checked_output.h"
#include "ui/cli/command_line.h"
#include "ui/cli/one_run.h"
#include "ui/cli/utf8_command_line.h"
#include "ui/cli/variants_run.h"
#include "combinations/combination_choice.h"
#include "files/error_text.h"
#include "files/utf8_path.h"
#include "ui/run/version.h"

static constexpr std::string_view Description =
    "Статический расчет поперечной рамы одноэтажного однопролетного промышленного здания с\n"
    "мостовыми кранами, точно так же, как его выполняет окно программы karkas: для одного\n"
    "студента, для всей группы из файла CSV, и проверка сданного студентом отчета.\n\n"
    "ТЕКСТ - текст поля окна в точности так, как его набрали бы (\"12.5 м\" читается как 12.5);\n"
    "пропущенное поле пусто, пропущенные --name и --group оставляют подсказки окна. Отчет\n"
    "записывается в ПАПКУ (по умолчанию текущая) под тем же именем, что дает окно. Выводятся\n"
    "надпись окна о результате, каждое поле, которое расчет изменил (\"Символ: текст\", для\n"
    "фамилии и группы \"name:\" и \"group:\"), и каждое \"нет решения\".\n"
    "Ветровые нагрузки --Fw и --qw вводятся с коэффициентом с=1, как в окне.\n"
    "Код выхода: 0 - отчет записан, 1 - расчет остановлен на исходных данных, 2 - ошибка в\n"
    "командной строке, 3 - отчет не записан (или не записан сам вывод программы, или не\n"
    "прочитан файл группы).\n\n"
    "--batch ФАЙЛ: файл CSV группы в UTF-8 (с BOM или без), в Windows-1251 или в UTF-16\n"
    "(\"текст Юникод\"), с запятой, точкой с запятой или табуляцией между полями. Первая\n"
    "строка называет столбцы name, group и пятнадцать символов (в любом порядке; недостающий\n"
    "столбец - пустое поле), дальше по студенту в строке. В файле с точкой с запятой или\n"
    "табуляцией десятичная запятая в числах читается как точка. На каждую строку выводится ее\n"
    "номер в файле и имя файла отчета или причина остановки; строка, чей отчет заменил бы\n"
    "отчет более ранней строки, не записывается (совпадение имен). В конце - итоговая строка.\n"
    "Код выхода 0, только если записаны отчеты всех строк.\n"
    "--summary ФАЙЛ: сводка группы в CSV для табличного редактора (UTF-8 с BOM, точка с\n"
    "запятой, десятичная запятая): строка файла, фамилия, группа, итог, имя файла отчета,\n"
    "а для записанного отчета X1, X2, X3 и M в сечениях 1-8 каждого загружения.\n"
    "--json с --batch: по объекту JSON на строку (JSON Lines).\n\n"
    "--check ФАЙЛ...: для каждого отчета восстанавливает фамилию, группу и пятнадцать чисел,\n"
    "повторяет расчет в памяти и сравнивает с файлом байт в байт. Ничего не записывает. Код\n"
    "выхода: 0 - все отчеты совпали, 1 - какой-то отличается или не является отчетом\n"
    "программы, 3 - какой-то файл не прочитан.\n"
    "--against ФАЙЛ с --check: еще и сверяет каждый отчет с вариантом его студента в файле\n"
    "вариантов (строка по фамилии и группе): свой вариант, чужие исходные данные (какие поля\n"
    "и чей это вариант), не совпадает с расчетом, не отчет; в конце - кто не сдал отчет.\n"
    "Код выхода 0, только если каждый отчет подлинный и своего варианта. --summary ФАЙЛ\n"
    "записывает итоги в CSV для табличного редактора.\n\n"
    "--variants ФАЙЛ: варианты группы из диапазонов файла CSV (столбцы box;lowest;highest;\n"
    "step;values, строка на каждое из пятнадцати полей: диапазон или список значений через\n"
    "пробел). Записывает в ПАПКУ \"Варианты <группа>.csv\" (файл группы для --batch) и\n"
    "\"Задание <группа>.txt\" (задание для печати). Студенты - из списка --names (CSV со\n"
    "столбцом name) или --count пронумерованных вариантов; группа - --group или столбец\n"
    "group списка. Каждый вариант решается во всех загружениях и отличается от любого\n"
    "другого не меньше чем в двух полях; те же диапазоны, студенты и --seed дают те же файлы.\n";

static constexpr std::string_view Example =
    "Пример:\n"
    "  karkas-cli --name \"Петров ПП\" --group 3ПГ311 --Hu 4 --Iu 2 --bu 0.5 --Hl 10 --Il 8 \\\n"
    "    --bl 1 --L 24 --Ig 5 --qr 10 --qs 7 --Fw 10 --qw 2.5 --Dmax 100 --Dmin 40 --T 10\n"
    "  karkas-cli --batch group.csv --dir reports --summary summary.csv\n"
    "  karkas-cli --check \"Статический расчет рамы Петров ПП гр 3ПГ311.txt\"\n"
    "  karkas-cli --variants variant-ranges.csv --count 25 --group 3ПГ311 --seed 2027\n"
    "  karkas-cli --check *.txt --against \"Варианты 3ПГ311.csv\" --summary итоги.csv\n"
    "\n"
    "Руководство преподавателя (группа, варианты, сводка, проверка отчетов, нормы, страница\n"
    "на сайте): teacher.html рядом с karkas-cli.exe в архиве для Windows и рядом с index.html\n"
    "на странице программы, /usr/share/doc/karkas/teacher.html после установки пакета\n"
    "Debian; в исходных текстах программы - docs/teacher.md.\n";

// What a box holds: the quantity with its unit for a number box.
static std::string HelpFor(std::string_view key) {
  if (key == "name") return "Фамилия и инициалы";
  if (key == "group") return "Группа";
  for (const NumberBox& box : NumberBoxes)
    if (box.Symbol == key)
      return std::string(box.Quantity) + (box.Unit.empty() ? "" : ", " + std::string(box.Unit));
  return "";
}

static std::string Synopsis(const CommandLine& line) {
  const std::string start = "  karkas-cli ";
  const std::size_t indent = start.size();
  return "Использование:\n" + start + SynopsisOf(line, OneStudentForm, {}, indent) + "\n" + start +
         SynopsisOf(line, BatchForm, {"--batch"}, indent) + "\n" + start +
         SynopsisOf(line, CheckForm, {"--check"}, indent) + " ФАЙЛ...\n" + start +
         SynopsisOf(line, VariantsForm, {"--variants"}, indent) + "\n" + start +
         "--help | --version\n";
}

// Standard output (CheckedOutput) and error are written without <iostream>: std::cout and its
// locale are set up at every start of the program, and that set-up alone made a one-student
// run measurably slower. Streams are made only for the commands that print as they go.
static void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// `command(out, err)` with standard output and error as streams that behave as std::cout and
// std::cerr: standard error written through to stdio, and standard output flushed before each
// message on standard error, so the two keep their order in one terminal or file.
template <class Command>
static int WithStandardStreams(CheckedOutput& output, Command command) {
  __gnu_cxx::stdio_sync_filebuf<char> errBuffer(stderr);
  CheckedOutputBuffer outBuffer(output);
  std::ostream out(&outBuffer), err(&errBuffer);
  err.tie(&out);
  err.setf(std::ios::unitbuf);
  return command(out, err);
}

static int ReportUsageError(const CommandLine& line, const std::string& message) {
  Print(stderr,
        "karkas-cli: " + message + "\n" + Synopsis(line) + "Подробнее: karkas-cli --help\n");
  return ExitUsage;
}

// What the command line names, each option's value where its parse puts it.
struct Arguments {
  FormTexts Form = InitialFormTexts();
  std::string Directory = ".", DiagramsDir, BatchFile, SummaryFile, Code, RoofLoadFactor;
  std::string RangesFile, AgainstFile, NamesFile, Count, Seed;
  std::array<bool, OutputFiles.size()> Beside{};  // the files asked for beside the report
  bool Json = false, Check = false, Help = false, Version = false;
};

// Every option with its forms and help, bound to its place in `a`.
static CommandLine DeclareOptions(Arguments& a) {
  CommandLine line;
  for (const BoxField& f : BoxFields)
    AddOption(line, "--" + std::string(f.Key), "ТЕКСТ",
              f.Key == "group" ? OneStudentForm | VariantsForm : OneStudentForm, HelpFor(f.Key),
              a.Form.Text[f.Box]);
  AddOption(line, "--dir", "ПАПКА", OneStudentForm | BatchForm | VariantsForm,
            "Папка для отчетов (по умолчанию текущая)", a.Directory);
  AddFlag(line, "--json", OneStudentForm | BatchForm,
          "Вывести весь расчет в JSON (с --batch - по объекту на строку)", a.Json);
  AddOption(line, "--diagrams", "ПАПКА", OneStudentForm,
            "Записать в ПАПКУ эпюры M, N и Q (SVG, файл на загружение)", a.DiagramsDir);
  AddFlag(line, "--combinations", OneStudentForm,
          "Записать рядом с отчетом таблицу расчетных сочетаний усилий левой колонны, файл "
          "\"Расчетные сочетания <фамилия> гр <группа>.txt\"; если он не записан, код выхода 3",
          a.Beside[CombinationsOutput]);
  AddOption(line, "--code", "НОРМЫ", OneStudentForm | BatchForm,
            "Нормы сочетаний нагрузок таблицы расчетных сочетаний: snip - СНиП 2.01.07-85 (по "
            "умолчанию), sp20 - СП 20.13330.2016",
            a.Code);
  AddOption(line, "--roof-load-factor", "ЧИСЛО", OneStudentForm | BatchForm,
            "Коэффициент надежности по нагрузке gamma_f, с которым введена нагрузка qr; в строках "
            "анкерных болтов таблицы сочетаний она берется с 0.9/gamma_f (по умолчанию 1.1)",
            a.RoofLoadFactor);
  AddFlag(line, "--trace", OneStudentForm, "Записать рядом с отчетом и ход расчета с проверками",
          a.Beside[TraceOutput]);
  AddOption(line, "--batch", "ФАЙЛ", BatchForm, "Рассчитать всех студентов файла CSV", a.BatchFile);
  AddOption(line, "--summary", "ФАЙЛ", BatchForm | CheckForm,
            "Записать сводку группы (с --check --against - итоги проверки) в CSV", a.SummaryFile);
  AddFlag(line, "--check", CheckForm,
          "Проверить сданные отчеты: их файлы называются после параметров", a.Check);
  AddOption(line, "--against", "ФАЙЛ", CheckForm,
            "Сверить отчеты с файлом вариантов: свой ли вариант у каждого студента", a.AgainstFile);
  AddOption(line, "--variants", "ФАЙЛ", VariantsForm,
            "Составить варианты группы по диапазонам из файла CSV", a.RangesFile);
  AddOption(line, "--count", "ЧИСЛО", VariantsForm, "Число вариантов (без --names)", a.Count);
  AddOption(line, "--seed", "ЧИСЛО", VariantsForm,
            "Начальное число случайных чисел (по умолчанию новое; его выводит каждый запуск)",
            a.Seed);
  AddOption(line, "--names", "ФАЙЛ", VariantsForm,
            "Список студентов в CSV: столбец name (и group), по варианту на строку", a.NamesFile);
  AddFlag(line, "--help", AnyForm, "Вывести эту справку", a.Help);
  AddFlag(line, "--version", AnyForm, "Вывести номер версии", a.Version);
  return line;
}

// The option that chooses a form, for the first of `forms` that has one.
static std::string FormOption(unsigned forms) {
  if (forms & BatchForm) return "--batch";
  if (forms & CheckForm) return "--check";
  return "--variants";
}

// The form the options given choose, or the fault of a mix that belongs to no form.
static std::string ChooseForm(const CommandLine& line, const Arguments& a, CommandForm& chosen) {
  const bool batch = FindOption(line, "--batch")->Given;
  const bool variants = FindOption(line, "--variants")->Given;
  if (int(batch) + int(a.Check) + int(variants) > 1)
    return "--batch, --check и --variants не указываются вместе";
  chosen = a.Check ? CheckForm : batch ? BatchForm : variants ? VariantsForm : OneStudentForm;
  if (const CommandOption* o = OptionOutsideForm(line, chosen))
    return chosen == OneStudentForm
               ? "параметр " + o->Name + " указывается только с " + FormOption(o->Forms)
               : "параметр " + o->Name + " не указывается с " + FormOption(chosen);
  if (chosen == CheckForm && FindOption(line, "--summary")->Given &&
      !FindOption(line, "--against")->Given)
    return "--summary с --check указывается вместе с --against";
  return {};
}

// The group's variants drawn from the teacher's ranges.
static int RunForVariants(const CommandLine& line, const Arguments& a, CheckedOutput& output) {
  VariantsRequest request{a.RangesFile, a.NamesFile,  "",
                          std::nullopt, std::nullopt, PathFromUtf8(a.Directory)};
  if (FindOption(line, "--group")->Given) request.Group = a.Form.Text[2];
  if (FindOption(line, "--count")->Given) request.Count = a.Count;
  if (FindOption(line, "--seed")->Given) request.Seed = a.Seed;
  return WithStandardStreams(
      output, [&](std::ostream& out, std::ostream& err) { return RunVariants(request, out, err); });
}

// The combinations' rules --code and --roof-load-factor choose, or the fault of one refused.
static std::string ReadRules(const CommandLine& line, const Arguments& a, CombinationRules& rules) {
  if (FindOption(line, "--code")->Given) {
    const std::optional<LoadCode> read = ReadLoadCode(a.Code);
    if (!read) return "нормы \"" + a.Code + "\" не известны: snip или sp20";
    rules.Code = *read;
  }
  if (FindOption(line, "--roof-load-factor")->Given) {
    const std::optional<double> read = ReadRoofLoadFactor(a.RoofLoadFactor);
    if (!read) return RoofLoadFactorRefusal(a.RoofLoadFactor);
    rules.RoofLoadFactor = *read;
  }
  return {};
}

// One student's run: what the window would show on standard output, the warning of links
// that are not rigid on standard error after it.
static int RunForOneStudent(const CommandLine& line, const Arguments& a,
                            const CombinationRules& rules, CheckedOutput& output) {
  OneRunOptions options;
  options.Json = a.Json;
  options.Beside = a.Beside;
  options.Rules = rules;
  if (FindOption(line, "--diagrams")->Given) options.Diagrams = PathFromUtf8(a.DiagramsDir);
  std::string printed, warnings;
  const int status = RunOneStudent(a.Form, PathFromUtf8(a.Directory), options, printed, warnings);
  output.Write(printed);
  if (!warnings.empty()) {
    output.Flush();  // after what the run printed, also where both streams go to one file
    Print(stderr, warnings);
  }
  return status;
}

static int Run(int argc, char** argv, CheckedOutput& output) {
  Arguments a;  // the options of `line` write into it: it stays where it is
  CommandLine line = DeclareOptions(a);
  std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  arguments.erase(arguments.begin());  // the program's own name
  if (const std::string fault = ParseCommandLine(line, arguments); !fault.empty())
    return ReportUsageError(line, fault);
  if (a.Help) {
    output.Write(Synopsis(line) + "\n" + std::string(Description) + "\nПараметры:\n" +
                 OptionTable(line) + "\n" + std::string(Example));
    return ExitSuccess;
  }
  if (a.Version) {
    output.Write("karkas-cli " + VersionText() + "\n");
    return ExitSuccess;
  }
  CommandForm chosen = OneStudentForm;
  if (const std::string fault = ChooseForm(line, a, chosen); !fault.empty())
    return ReportUsageError(line, fault);
  CombinationRules rules;
  if (const std::string fault = ReadRules(line, a, rules); !fault.empty())
    return ReportUsageError(line, fault);
  if (chosen != CheckForm && !line.Operands.empty())
    return ReportUsageError(line, "лишний аргумент \"" + line.Operands.front() + "\"");
  if (chosen == CheckForm) {
    if (line.Operands.empty())
      return ReportUsageError(line, "после --check не названо ни одного файла");
    if (FindOption(line, "--against")->Given)
      return WithStandardStreams(output, [&](std::ostream& out, std::ostream& err) {
        return RunCheckAgainst(line.Operands, a.AgainstFile, a.SummaryFile, out, err);
      });
    return WithStandardStreams(output, [&](std::ostream& out, std::ostream&) {
      return CheckHandedInReports(line.Operands, out);
    });
  }
  if (chosen == VariantsForm) return RunForVariants(line, a, output);
  if (chosen == BatchForm)
    return WithStandardStreams(output, [&](std::ostream& out, std::ostream& err) {
      return RunBatch({a.BatchFile, PathFromUtf8(a.Directory), a.SummaryFile, a.Json, rules}, out,
                      err);
    });
  return RunForOneStudent(line, a, rules, output);
}

int main(int argc, char** argv) {
  UseUtf8Output();
#ifdef SIGPIPE
  // A reader that has gone (`| head`) and a file-size limit (`ulimit -f`) are failed writes to
  // report, not a silent end: the reports go on being written, and the end says what failed.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  CheckedOutput output(stdout);
  const int status = Run(argc, argv, output);
  if (output.Flush()) return status;
  Print(stderr, "karkas-cli: стандартный вывод не записан: " + ErrnoText(output.Error()) + "\n");
  return std::max(status, int(ExitFileNotWritten));
}
