#pragma once

#include <map>
#include <string>

#include "tests/run/run_fixture.h"
#include "files/utf8_path.h"

inline const std::string ValidFileName = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";
inline const std::string OldReport = "the report of an earlier press\r\n";

// A directory holding an earlier report and a folder that a "/" in the name could lead into.
struct FilledDir {
  FilledDir() {
    WriteBytes(Dir.Path / PathFromUtf8(ValidFileName), OldReport);
    std::filesystem::create_directory(Dir.Path / PathFromUtf8("Статический расчет рамы a"));
    Before = SnapshotDirectory(Dir.Path);
  }
  ScratchDirectory Dir;
  std::map<std::string, std::string> Before;
};

inline void ExpectNotWritten(const RunOutcome& outcome, const FormTexts& form,
                             const std::string& message) {
  EXPECT_EQ(outcome.End, RunEnd::FileNotWritten);
  EXPECT_EQ(form.Label25, message);
  EXPECT_FALSE(outcome.FileName.empty());
}
