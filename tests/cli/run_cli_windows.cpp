// karkas-cli started as a child process on Windows, its arguments in UTF-16 as a user's shell
// passes them.

#include <windows.h>

#include <string>

#include "tests/cli/cli_process.h"
#include "files/wide_text.h"

// One argument quoted so that the child's CommandLineToArgvW reads it back unchanged.
static std::wstring QuoteArgument(const std::wstring& argument) {
  // An empty argument is quoted too, as "", or it would vanish between the spaces. Backslashes
  // alone need no quotes, since they are literal unless a quote follows them.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  // The run of backslashes is held back until the next character shows how many to write: a\b
  // keeps its one, while a\"b gets 2 * 1 + 1 = 3 before the quote.
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote itself escaped.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');  // they stand before the closing quote
  return quoted + L"\"";
}

// This process's environment with `additions` ("NAME=value") set, as a CreateProcessW block.
static std::wstring EnvironmentWith(const std::vector<std::string>& additions) {
  std::wstring block;
  const wchar_t* strings = GetEnvironmentStringsW();
  // An empty string ends the block; each step skips one entry and its null.
  for (const wchar_t* entry = strings; *entry; entry += wcslen(entry) + 1) {
    const std::wstring text = entry;
    bool replaced = false;
    for (const std::string& addition : additions) {
      // The '=' stays in the compared name, so that PATH= does not also drop PATHEXT=. Case is
      // ignored, as Windows ignores it in variable names.
      const std::wstring name = WideFromUtf8(addition.substr(0, addition.find('=') + 1));
      replaced = replaced || _wcsnicmp(text.c_str(), name.c_str(), name.size()) == 0;
    }
    if (!replaced) block += text + L'\0';
  }
  FreeEnvironmentStringsW(const_cast<wchar_t*>(strings));
  for (const std::string& addition : additions) block += WideFromUtf8(addition) + L'\0';
  return block + L'\0';
}

static HANDLE InheritableFile(const std::filesystem::path& file) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The child writes to files, not pipes: the parent only waits for it to end, and a pipe that
// filled up meanwhile would stall both.
CliResult RunCli(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                 const std::vector<std::string>& environment, CliStreams streams) {
  ScratchDirectory capture;
  const std::filesystem::path outPath = capture.Path / "stdout";
  const std::filesystem::path errPath = capture.Path / "stderr";
  const std::wstring program = WideFromUtf8(KARKAS_CLI_PATH);
  std::wstring commandLine = QuoteArgument(program);
  for (const std::string& a : args) commandLine += L" " + QuoteArgument(WideFromUtf8(a));
  std::wstring block = EnvironmentWith(environment);

  CliResult result;
  const HANDLE out = InheritableFile(outPath);
  const bool together = streams == CliStreams::Together;
  // One shared handle means one file position, so the two streams land in the order they are
  // written.
  const HANDLE err = together ? out : InheritableFile(errPath);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const bool started =
      out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
      CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT, block.data(), workDir.c_str(), &startup, &process);
  // These are the parent's copies, closed whether or not the child started. With the streams
  // together `err` is `out`, which must not be closed twice.
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (!together && err != INVALID_HANDLE_VALUE) CloseHandle(err);
  if (started) {
    DWORD status = 0;
    // If the wait or the query fails, Status keeps the value CliResult starts with.
    if (WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process.hProcess, &status))
      result.Status = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  result.Out = ReadBytes(outPath);
  if (!together) result.Err = ReadBytes(errPath);
  return result;
}
