#include "files/pending_file.h"

#include "files/utf8_path.h"
#include "report/visible_text.h"
#include "report/windows_1251.h"

std::filesystem::path FilePathIn(const std::filesystem::path& directory,
                                 std::string_view fileName) {
  return directory / PathFromUtf8(fileName);
}

bool HasForbiddenFileNameCharacter(std::string_view fileName) {
  // The name comes from the student's own text; it must name a file in the report's folder and
  // no other, on every system a report may be copied to. Control characters (a line feed
  // pasted into the name, say, or a C1 control that a terminal obeys) would also break the
  // report's CR LF lines and the one-line status. Bytes that are not UTF-8, and the
  // replacement character that an undefined byte of a Windows-1251 file became, name no
  // character at all; an invisible character would make two names look the same, and a
  // direction override would show the name's end first.
  while (!fileName.empty()) {
    char32_t c = 0;
    const int length = DecodeUtf8(fileName, c);
    if (length == 0 || IsControlCharacter(c) || IsInvisibleFormatCharacter(c) || c == U'\uFFFD' ||
        (c < 0x80 && ForbiddenFileNameCharacters.find(char(c)) != std::string_view::npos))
      return true;
    fileName.remove_prefix(length);
  }
  return false;
}

bool StartPendingFile(std::string_view fileName, PendingFile& report) {
  report = PendingFile{};
  if (!HasForbiddenFileNameCharacter(fileName)) return true;
  report.Failure = FileFailure::ForbiddenCharacter;
  return false;
}

std::string FileFailureMessage(const PendingFile& report, std::string_view file,
                               const FolderWords& folder) {
  const std::string message = std::string(file) + " не записан: ";
  switch (report.Failure) {
    case FileFailure::ForbiddenCharacter:
      return message +
             "фамилия или группа содержит знак, недопустимый в имени файла (< > : \" / \\ | ? *, "
             "управляющий или невидимый символ).";
    case FileFailure::DirectoryMissing:
      return message + std::string(folder.Subject) + " не найдена.";
    case FileFailure::DirectoryIsFile:
      return message + std::string(folder.Subject) + " указана путем к файлу, а не к папке.";
    case FileFailure::ReadOnlyDisk:
      return message + std::string(folder.Subject) + " на диске, доступном только для чтения.";
    case FileFailure::DirectoryNotWritable:
      return message + "запись " + std::string(folder.Into) + " запрещена.";
    case FileFailure::NameTooLong:
      return message + "имя файла слишком длинное, сократите фамилию или группу.";
    case FileFailure::PathTooLong:
      return message +
             "путь к файлу длиннее, чем допускает система; выберите папку с более "
             "коротким путем.";
    case FileFailure::DiskFull:
      return message + "на диске нет места.";
    case FileFailure::TargetProtected:
      return message + "файл защищен от записи.";
    case FileFailure::FolderInTheWay:
      return message + "на месте файла стоит папка с тем же именем.";
    case FileFailure::TargetInUse:
      return message + "прежний файл открыт в другой программе; закройте его и повторите.";
    case FileFailure::DeviceInTheWay:
      return message +
             "на месте файла стоит устройство или сокет, а не файл; программа не "
             "пишет в него и не заменяет его.";
    case FileFailure::FifoNotRead:
      return message + "на месте файла стоит канал (FIFO), и его никто не читает.";
    case FileFailure::None:
    case FileFailure::Other:
      break;
  }
  return message + SystemErrorText(report.Error) + ".";
}

std::string WithLateError(std::string written, const PendingFile& file) {
  if (file.LateError == 0) return written;
  return written + ". Предупреждение: после записи файла система сообщила об ошибке: " +
         SystemErrorText(file.LateError) + "; проверьте файл.";
}
