// The report's way to disk on Windows: wide-character calls only, so a Cyrillic name is never
// squeezed through the ANSI code page, and the same atomic replacement as on other systems.

#include <windows.h>

#include <cstdio>
#include <random>
#include <string>

#include "files/device_name.h"
#include "files/pending_file.h"
#include "files/utf8_path.h"
#include "files/wide_text.h"

enum class Stage { Open, Write, Replace };

static void RecordFailure(PendingFile& report, DWORD error, Stage stage) {
  report.Error = static_cast<int>(error);
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE:
      report.Failure = FileFailure::DirectoryMissing;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      // The temporary file was made beside it, so the folder takes files: what refuses the
      // replacement is the old report, held open by another program.
      report.Failure =
          stage == Stage::Replace ? FileFailure::TargetInUse : FileFailure::DirectoryNotWritable;
      break;
    case ERROR_WRITE_PROTECT:
      report.Failure = FileFailure::ReadOnlyDisk;
      break;
    case ERROR_FILENAME_EXCED_RANGE:
      report.Failure = FileFailure::NameTooLong;
      break;
    case ERROR_INVALID_NAME:
      // The temporary name is short and plain: refused, it means the folder's own path is bad.
      // Refused for the report, it is the report's name that is too long for the system.
      report.Failure =
          stage == Stage::Open ? FileFailure::DirectoryMissing : FileFailure::NameTooLong;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      report.Failure = FileFailure::DiskFull;
      break;
    default:
      report.Failure = FileFailure::Other;
  }
}

std::string SystemErrorText(int error) {
  const char* words = "непредвиденная ошибка системы";
  switch (static_cast<DWORD>(error)) {
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE:
      words = "ошибка ввода-вывода на диске";
      break;
    case ERROR_FILE_TOO_LARGE:
      words = "файл больше, чем допускает система";
      break;
    case ERROR_TOO_MANY_OPEN_FILES:
      words = "открыто слишком много файлов";
      break;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      words = "не хватает памяти";
      break;
    case ERROR_NOT_SAME_DEVICE:
      words = "файл оказался бы на другом диске";
      break;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_SEM_TIMEOUT:
      words = "сетевой диск не отвечает";
      break;
    case ERROR_NOT_READY:
      words = "диск не готов";
      break;
  }
  return std::string(words) + " (код Windows " + std::to_string(error) + ")";
}

// An older report is replaced only where the user could have emptied it: a read-only one is
// kept, and so is a folder of that name.
static bool CheckTargetReplaceable(PendingFile& report) {
  const DWORD attributes = GetFileAttributesW(report.Target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // no older file
  if (attributes & FILE_ATTRIBUTE_DIRECTORY)
    report.Failure = FileFailure::FolderInTheWay;
  else if (attributes & FILE_ATTRIBUTE_READONLY)
    report.Failure = FileFailure::TargetProtected;
  return report.Failure == FileFailure::None;
}

// A device name is written into as it stands: the console (CON), the null device (NUL) and a
// named pipe (\\.\pipe\...), which a program reads. A port or a printer is not written to.
static bool OpenInPlace(PendingFile& report) {
  const std::string path = Utf8FromPath(report.Target);
  std::string name = Utf8FromPath(report.Target.filename());
  name = name.substr(0, name.find('.'));
  for (char& c : name) c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
  const bool pipe = path.starts_with("\\\\.\\pipe\\") || path.starts_with("//./pipe/");
  if (!pipe && name != "CON" && name != "NUL") {
    report.Failure = FileFailure::DeviceInTheWay;
    return false;
  }
  report.Direct = true;
  const HANDLE handle =
      CreateFileW(report.Target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PIPE_BUSY) {
      report.Failure = FileFailure::FifoNotRead;  // no program holds the pipe open to read it
      report.Error = static_cast<int>(error);
    } else {
      RecordFailure(report, error, Stage::Open);
    }
    return false;
  }
  report.Handle = handle;
  return true;
}

// 64 bits drawn once per name, so that no run on another machine sharing the folder, whatever
// its process id, makes the same temporary name.
static std::wstring RandomNameBits() {
  static std::random_device random;
  wchar_t bits[17];
  swprintf(bits, 17, L"%08x%08x", unsigned(random()), unsigned(random()));
  return bits;
}

bool OpenPendingFile(const std::filesystem::path& directory, std::string_view fileName,
                     PendingFile& report) {
  if (!StartPendingFile(fileName, report)) return false;
  const std::wstring name = WideFromUtf8(fileName);
  // Windows' file systems take at most 255 UTF-16 units in one name; some emulations take more,
  // so the limit is checked here and a report is refused alike everywhere.
  if (name.size() > 255) {
    report.Failure = FileFailure::NameTooLong;
    return false;
  }
  report.Target = FilePathIn(directory, fileName);
  if (IsWindowsDeviceName(Utf8FromPath(report.Target))) return OpenInPlace(report);
  if (!CheckTargetReplaceable(report)) return false;
  const std::wstring stem = L".karkas-" + std::to_wstring(GetCurrentProcessId()) + L"-";
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < 100; ++attempt) {
    report.Temporary = directory / (stem + RandomNameBits() + L".tmp");
    // No sharing: nothing else reads a half-written report.
    const HANDLE handle = CreateFileW(report.Temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      report.Handle = handle;
      return true;
    }
    error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  RecordFailure(report, error, Stage::Open);
  report.Temporary.clear();
  return false;
}

static bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool WritePendingFile(PendingFile& report, std::string_view bytes) {
  if (report.Direct) std::fflush(nullptr);  // into the console, after what stdio still holds
  if (WriteAll(report.Handle, bytes)) return true;
  RecordFailure(report, GetLastError(), Stage::Write);
  DiscardPendingFile(report);
  return false;
}

bool CommitPendingFile(PendingFile& report, std::string_view bytes) {
  if (report.Direct) {
    std::fflush(nullptr);
    const bool written = WriteAll(report.Handle, bytes);
    const DWORD error = written ? ERROR_SUCCESS : GetLastError();
    CloseHandle(report.Handle);
    report.Handle = nullptr;
    if (written) return true;
    RecordFailure(report, error, Stage::Write);
    return false;
  }
  DWORD error = ERROR_SUCCESS;
  Stage stage = Stage::Write;
  // Flushed before the replacement, and the replacement written through: after a crash the
  // report is either the old one or the new one, never a part.
  if (!WriteAll(report.Handle, bytes) || !FlushFileBuffers(report.Handle)) error = GetLastError();
  if (!CloseHandle(report.Handle) && error == ERROR_SUCCESS) error = GetLastError();
  report.Handle = nullptr;
  if (error == ERROR_SUCCESS && !CheckTargetReplaceable(report)) {
    DiscardPendingFile(report);
    return false;
  }
  if (error == ERROR_SUCCESS) {
    stage = Stage::Replace;
    if (!MoveFileExW(report.Temporary.c_str(), report.Target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      error = GetLastError();
  }
  if (error != ERROR_SUCCESS) {
    RecordFailure(report, error, stage);
    DiscardPendingFile(report);
    return false;
  }
  report.Temporary.clear();
  return true;
}

void DiscardPendingFile(PendingFile& report) {
  if (report.Handle) CloseHandle(report.Handle);
  report.Handle = nullptr;
  if (!report.Temporary.empty()) DeleteFileW(report.Temporary.c_str());
  report.Temporary.clear();
}
