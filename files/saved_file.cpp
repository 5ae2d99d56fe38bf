/*
 * Builds a file's name from its parts, and writes finished bytes through one open and one commit,
 * turning the PendingFile's outcome into a result with its message.
 */
#include "files/saved_file.h"

std::string StudentFileName(std::string_view words, std::string_view studentName,
                            std::string_view groupName, std::string_view extension) {
  std::string name(words);
  name.append(" ").append(studentName).append(" гр ").append(groupName);
  return name.append(".").append(extension);
}

SavedFile SaveWholeFile(const std::filesystem::path& directory, std::string_view fileName,
                        std::string_view bytes, std::string_view kind, const FolderWords& folder) {
  SavedFile saved;
  saved.FileName = fileName;
  PendingFile file;
  // A failed open skips the commit, which needs an open file; either failure leaves its reason in
  // `file` for the message below.
  saved.Written = OpenPendingFile(directory, fileName, file) && CommitPendingFile(file, bytes);
  saved.Warned = saved.Written && file.LateError != 0;
  saved.Message = saved.Written ? WithLateError("Сформирован файл " + saved.FileName, file)
                                : FileFailureMessage(file, kind, folder);
  return saved;
}
