// Who gets a variant: the names list in a group file's encodings and columns, and the names and
// groups no variants file may hold.

#include "ui/variants/variant_students.h"

#include <gtest/gtest.h>

#include "report/windows_1251.h"
#include "tests/variants/variants_fixture.h"

TEST(VariantStudents, AListInEveryFormAGroupFileHas) {
  std::string cp1251;
  AppendWindows1251(cp1251, "name;group\r\nПетров ПП;3ПГ311\r\n Смирнова АВ ;3ПГ311\r\n");
  struct Case {
    const char* Title;
    std::string Bytes;
    std::string Group;  // given on the command line
    VariantGroup Expected;
  };
  // The quoted comma belongs to the name, and the spaces around the second Windows-1251 name are
  // dropped. A group given on the command line wins over the column; an empty one means that the
  // column decides.
  const std::vector<Case> cases = {
      {"UTF-8, the group on the command line",
       "name\nПетров ПП\n\"Смирнова, А.В.\"\n",
       "3ПГ311",
       {"3ПГ311", {"Петров ПП", "Смирнова, А.В."}}},
      {"Windows-1251 with its own group column",
       cp1251,
       "",
       {"3ПГ311", {"Петров ПП", "Смирнова АВ"}}},
      {"the command line's group before the column's",
       cp1251,
       "3ПГ312",
       {"3ПГ312", {"Петров ПП", "Смирнова АВ"}}},
      {"a group file of --batch, its numbers passed over",
       "\xEF\xBB\xBFname,group,L,qw\r\nПетров ПП,3ПГ311,24,2.5\r\n",
       "",
       {"3ПГ311", {"Петров ПП"}}},
  };
  for (const Case& c : cases) {
    const StudentList list = ReadStudentList(SourceOf(c.Bytes), c.Group);
    EXPECT_EQ(list.Faults, std::vector<std::string>{}) << c.Title;
    EXPECT_EQ(list.Students.Group, c.Expected.Group) << c.Title;
    EXPECT_EQ(list.Students.Names, c.Expected.Names) << c.Title;
  }
}

TEST(VariantStudents, ListsThatNameNoOneOrTwoGroupsAreRefused) {
  EXPECT_EQ(ReadStudentList(SourceOf("group\n3ПГ311\n"), "").Faults,
            std::vector<std::string>{"в строке заголовка нет столбца name с фамилиями студентов"});
  // The group argument is empty, so the column has to settle the group, and its two rows disagree.
  // The fault names the first row that differs and the row it differs from.
  EXPECT_EQ(
      ReadStudentList(SourceOf("name,group\nПетров ПП,3ПГ311\nСмирнова АВ,3ПГ312\n"), "").Faults,
      std::vector<std::string>{"строка 3: группа «3ПГ312», а в строке 2 «3ПГ311»: в файле "
                               "вариантов одна группа (или укажите --group)"});
}

TEST(VariantStudents, NamesAndGroupsNoVariantsFileMayHold) {
  struct Case {
    std::vector<std::string> Names;
    std::string Group;
    std::string Fault;
  };
  // Each list breaks one rule only, so each expects exactly one fault. The name of 81 characters
  // is one over the limit of 80. A repeated name is reported at its later place, student 3, and
  // points back to student 1. A list with no students is itself a fault.
  const std::vector<Case> cases = {
      {{"Петров ПП"}, "", "группа не названа: укажите --group"},
      {{"Петров ПП"}, "3ПГ310", "группа «3ПГ310»: это подсказка окна, и программа не примет ее"},
      {{"Петров ПП"},
       "3ПГ/311",
       "группа «3ПГ/311»: в имени файла отчета не может быть знаков <>:\"/\\|?* и управляющих "
       "знаков"},
      {{"ИИванов ИИ"},
       "3ПГ311",
       "студент 1 «ИИванов ИИ»: это подсказка окна, и программа не примет ее"},
      {{"Петров ПП", "=1+1"},
       "3ПГ311",
       "студент 2 «=1+1»: начинается со знака формулы =, и табличный редактор вычислил бы ее"},
      {{"Петров ПП", ""}, "3ПГ311", "студент 2 «»: пусто"},
      {{std::string(81, 'x')},
       "3ПГ311",
       "студент 1 «" + std::string(81, 'x') + "»: длиннее 80 знаков"},
      {{"Петров ПП", "Смирнова АВ", "Петров ПП"},
       "3ПГ311",
       "студент 3 «Петров ПП»: та же фамилия, что у студента 1: их отчеты назывались бы "
       "одинаково"},
      {{}, "3ПГ311", "в списке нет ни одного студента"},
  };
  for (const Case& c : cases) {
    StudentList list{GroupOf(c.Names, c.Group), {}};
    CheckStudents(list);
    // Comparing the whole vector also shows that CheckStudents adds no second fault for the same
    // list.
    EXPECT_EQ(list.Faults, std::vector<std::string>{c.Fault}) << c.Fault;
  }
  // Generated names run from 1 and differ by their number, so they do not fall under the rule
  // against repeated names.
  StudentList numbered = NumberedStudents(3, "3ПГ311");
  CheckStudents(numbered);
  EXPECT_EQ(numbered.Faults, std::vector<std::string>{});
  EXPECT_EQ(numbered.Students.Names,
            (std::vector<std::string>{"Вариант 1", "Вариант 2", "Вариант 3"}));
}
