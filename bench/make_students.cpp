// Writes a batch file of COUNT students with distinct names and groups, each with the example
// frame slightly changed, in the command line's CSV format. Past the distinct names the groups
// take a number of their own ("3ПГ311-1"), so every row writes a report of its own.
// Usage: make-students COUNT > students.csv
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/example_frame.h"

static constexpr std::array<const char*, 50> Surnames = {
    "Иванов",   "Петров",      "Сидоров",   "Смирнов",    "Кузнецов", "Попов",    "Васильев",
    "Соколов",  "Михайлов",    "Новиков",   "Фёдоров",    "Морозов",  "Волков",   "Алексеев",
    "Лебедев",  "Семёнов",     "Егоров",    "Павлов",     "Козлов",   "Степанов", "Николаев",
    "Орлов",    "Андреев",     "Макаров",   "Никитин",    "Захаров",  "Зайцев",   "Соловьёв",
    "Борисов",  "Яковлев",     "Григорьев", "Романов",    "Воробьёв", "Сергеев",  "Кузьмин",
    "Фролов",   "Александров", "Дмитриев",  "Королёв",    "Гусев",    "Киселёв",  "Ильин",
    "Максимов", "Поляков",     "Сорокин",   "Виноградов", "Ковалёв",  "Белов",    "Медведев",
    "Антонов"};
static constexpr std::array<const char*, 20> Initials = {"А", "Б", "В", "Г", "Д", "Е", "Ж",
                                                         "З", "И", "К", "Л", "М", "Н", "О",
                                                         "П", "Р", "С", "Т", "Ф", "Ю"};
static constexpr int DistinctNames = Surnames.size() * Initials.size() * Initials.size();
static constexpr int MostStudents = 10000000;

int main(int argc, char** argv) {
  const int count = argc == 2 ? std::atoi(argv[1]) : 0;
  if (count < 1 || count > MostStudents) {
    std::fprintf(stderr, "usage: make-students COUNT > students.csv  (COUNT from 1 to %d)\n",
                 MostStudents);
    return 2;
  }
  std::string csv = "name,group";  // written as it goes: a million rows are 100 MB
  for (const NumberBox& box : NumberBoxes) csv.append(",").append(box.Symbol);
  csv += '\n';
  for (int i = 0; i < count; ++i) {
    const int first = (i / Surnames.size()) % Initials.size();
    const int second = i / (Surnames.size() * Initials.size()) % Initials.size();
    csv.append(Surnames[i % Surnames.size()]).append(" ").append(Initials[first]);
    csv.append(Initials[second]).append(",3ПГ31").append(std::to_string(1 + i % 9));
    if (i >= DistinctNames) csv.append("-").append(std::to_string(i / DistinctNames));
    for (std::size_t k = 0; k < ExampleValues.size(); ++k) {
      // Whole percents of the example values, divided last so the values print short.
      const double value = ExampleValues[k] * (100 + (i * (k + 3)) % 17) / 100;
      char digits[32];
      csv += ',';
      csv.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    csv += '\n';
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    csv.clear();
  }
  return 0;
}
