#include "tests/cli/cli_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include "cli/box_fields.h"
#include "ui/run/run.h"

pid_t StartCli(const std::vector<std::string>& args, const std::filesystem::path& workDir,
               const std::vector<std::string>& environment, const std::string& outPath,
               const std::string& errPath) {
  std::vector<char*> argv;
  std::string program = KARKAS_CLI_PATH;
  argv.push_back(program.data());
  std::vector<std::string> owned = args;
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(workDir.c_str()) != 0)
      _exit(127);
    for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

CliResult RunCli(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                 const std::vector<std::string>& environment) {
  ScratchDirectory capture;
  const std::string outPath = capture.Path / "stdout";
  const std::string errPath = capture.Path / "stderr";
  const pid_t pid = StartCli(args, workDir, environment, outPath, errPath);
  CliResult result;
  int wstatus = 0;
  if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
    result.Status = WEXITSTATUS(wstatus);
  result.Out = ReadBytes(outPath);
  result.Err = ReadBytes(errPath);
  return result;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> OptionsFor(const Boxes& boxes) {
  std::vector<std::string> options;
  for (const auto& [key, text] : boxes) {
    options.push_back("--" + key);
    options.push_back(text);
  }
  return options;
}

static int BoxIndex(const std::string& key) {
  for (const BoxField& f : BoxFields)
    if (f.Key == key) return f.Box;
  throw std::invalid_argument("no box " + key);
}

FormTexts FormFor(const Boxes& boxes) {
  FormTexts form = InitialFormTexts();
  for (const auto& [key, text] : boxes) form.Text[BoxIndex(key)] = text;
  return form;
}

std::string ReportOfRun(const Boxes& boxes) {
  ScratchDirectory dir;
  FormTexts form = FormFor(boxes);
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  EXPECT_EQ(outcome.End, RunEnd::ReportWritten) << form.Label25;
  return ReadBytes(dir.Path / outcome.FileName);
}
