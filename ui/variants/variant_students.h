#pragma once

#include <string>
#include <vector>

#include "group_file/group_file.h"
#include "ui/variants/variant_draw.h"

// Who gets a variant: the students of a list, or as many numbered variants as asked for.

// The list is a CSV file read as a group file is: a `name` column, one student per row, and
// optionally a `group` column (so the group's own file for `--batch` serves as well; its other
// columns are passed over). `group` is the group given on the command line, or empty; then the
// list's `group` column, the same in every row, names it.
struct StudentList {
  VariantGroup Students;
  std::vector<std::string> Faults;  // for the teacher, one per line at fault
};
StudentList ReadStudentList(GroupBytes source, const std::string& group);

// «Вариант 1» to «Вариант <count>», for a teacher who hands out variants by number.
StudentList NumberedStudents(unsigned count, const std::string& group);

// No name or group in a variants file may stop its row of `--batch`, make a file name no
// system takes, begin like a formula, or overflow the assignment sheet; and no two names are
// the same. Adds a fault for each that would.
void CheckStudents(StudentList& list);
