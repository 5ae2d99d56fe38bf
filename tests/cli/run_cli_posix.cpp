// karkas-cli started as a child process on POSIX systems.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/cli/cli_process.h"

pid_t StartCli(const std::vector<std::string>& args, const std::filesystem::path& workDir,
               const std::vector<std::string>& environment, const std::string& outPath,
               const std::string& errPath) {
  std::vector<char*> argv;
  std::string program = KARKAS_CLI_PATH;
  argv.push_back(program.data());
  // execv wants writable char pointers, so argv points into these copies; the vector must not
  // change once the pointers are taken.
  std::vector<std::string> owned = args;
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // With one path for both, the descriptor is shared and so is its write position. Opening the
    // file twice would let the two streams overwrite each other.
    const int err =
        errPath == outPath ? out : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The files are opened before chdir, so relative output paths refer to the caller's directory.
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(workDir.c_str()) != 0)
      _exit(127);
    for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

CliResult RunCli(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                 const std::vector<std::string>& environment, CliStreams streams) {
  ScratchDirectory capture;
  const std::string outPath = capture.Path / "stdout";
  const std::string errPath =
      streams == CliStreams::Together ? outPath : std::string(capture.Path / "stderr");
  const pid_t pid = StartCli(args, workDir, environment, outPath, errPath);
  CliResult result;
  int wstatus = 0;
  struct rusage usage {};
  // A failed fork or wait leaves Status at -1, as does a child ended by a signal.
  if (pid > 0 && wait4(pid, &wstatus, 0, &usage) == pid) {
    if (WIFEXITED(wstatus)) result.Status = WEXITSTATUS(wstatus);
    result.PeakKib = usage.ru_maxrss;  // kilobytes on Linux
  }
  result.Out = ReadBytes(outPath);
  if (streams == CliStreams::Apart) result.Err = ReadBytes(errPath);
  return result;
}
