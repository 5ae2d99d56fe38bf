#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Why a report file could not be written.
enum class FileFailure {
  None,
  ForbiddenCharacter,  // one of ForbiddenFileNameCharacters or a control character
  DirectoryMissing,
  DirectoryIsFile,  // the folder's path names a file
  DirectoryNotWritable,
  ReadOnlyDisk,  // the folder is on a file system mounted read-only
  NameTooLong,
  PathTooLong,  // the name is short enough, the folder's path is not
  DiskFull,
  TargetProtected,  // an older report without write permission: kept as it is
  FolderInTheWay,   // a folder has the report's name
  TargetInUse,      // Windows: another program holds the older report open
  DeviceInTheWay,   // a device or a socket has the file's name, one that is not written into
  FifoNotRead,      // a FIFO has the file's name, and nobody reads it
  Other,
};

// A report on its way to disk. It is written into a temporary file in the target's directory
// (temporary_file.h) that takes the target's name only when complete, so an older report
// survives every failure and an interrupted run leaves nothing behind.
//
// A name that holds no file to replace is written into as it stands instead: standard output
// or error under the name the system gives them (/dev/stdout), a terminal, the null device, a
// FIFO that a program reads (on Windows CON, NUL and named pipes). Any other device, a socket
// and a FIFO nobody reads are refused; none of them is ever replaced by a file.
struct PendingFile {
  std::filesystem::path Target;
  std::filesystem::path Temporary;  // empty while the temporary file has no name
#ifdef _WIN32
  void* Handle = nullptr;  // HANDLE of the temporary file
#else
  int Descriptor = -1;
#endif
  bool Direct = false;  // written into the target itself, which nothing replaces
  FileFailure Failure = FileFailure::None;
  int Error = 0;      // errno, or on Windows GetLastError(), of the call that failed
  int LateError = 0;  // the file has its name, but a call after that failed with this error
};

// How the messages name the folder a file goes into.
struct FolderWords {
  std::string_view Subject;  // "рабочая папка"
  std::string_view Into;     // "в рабочую папку"
};
inline constexpr FolderWords WorkingFolder = {"рабочая папка", "в рабочую папку"};

// The report file `fileName` (UTF-8) in `directory`.
std::filesystem::path FilePathIn(const std::filesystem::path& directory, std::string_view fileName);
// What Windows allows in no file name; control characters are refused as well. Both systems
// refuse the same, so a report made on one can be copied to the other.
inline constexpr std::string_view ForbiddenFileNameCharacters = "<>:\"/\\|?*";
// Also refused: the invisible characters that change how a name reads (a zero-width space, a
// byte order mark inside the text, the marks and overrides of text direction), so that a
// name never looks like another one.
bool HasForbiddenFileNameCharacter(std::string_view fileName);
// Starts `report` afresh for `fileName`; false, with the failure recorded, for a name that no
// report may have. The first step of OpenPendingFile on every system.
bool StartPendingFile(std::string_view fileName, PendingFile& report);

// Creates the temporary file for `fileName` in `directory` itself.
bool OpenPendingFile(const std::filesystem::path& directory, std::string_view fileName,
                     PendingFile& report);
// Writes `bytes` into the temporary file, for a file written piece by piece; on failure the
// temporary file is removed.
bool WritePendingFile(PendingFile& report, std::string_view bytes);
// Writes `bytes`, flushes the temporary file and gives it the target's name.
// On failure the temporary file is removed and the target is untouched.
bool CommitPendingFile(PendingFile& report, std::string_view bytes);
// Closes and removes the temporary file of a report that will not be completed.
void DiscardPendingFile(PendingFile& report);
// The Label25 text for a failed report; `file` names the kind of file in other messages, and
// `folder` the folder it was to go into.
std::string FileFailureMessage(const PendingFile& report, std::string_view file = "Файл отчета",
                               const FolderWords& folder = WorkingFolder);
// `written`, the message that the file was written, followed by a warning when a call failed
// after the file had its name.
std::string WithLateError(std::string written, const PendingFile& file);
// The user's words for an error code of the system's file calls (errno, or on Windows
// GetLastError()), the code in parentheses after them.
std::string SystemErrorText(int error);
