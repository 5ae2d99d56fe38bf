#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "files/pending_file.h"

// "<words> <name> гр <group>.<extension>": every file of a student's run is named so, the
// name and the group as typed.
std::string StudentFileName(std::string_view words, std::string_view studentName,
                            std::string_view groupName, std::string_view extension);

// What became of a file written whole.
struct SavedFile {
  bool Written = false;
  std::string FileName;  // UTF-8, without the directory
  std::string Message;  // for the user: «Сформирован файл <name>», or why it was not written
  bool Warned = false;  // written, and Message warns of a failure after the file had its name
};

// Writes `bytes` as `fileName` in `directory` the way the report is written: refused names, a
// temporary file renamed over the target, an older file intact on failure. `kind` starts the
// message of a failure («Файл сочетаний»), which names the directory as `folder`.
SavedFile SaveWholeFile(const std::filesystem::path& directory, std::string_view fileName,
                        std::string_view bytes, std::string_view kind,
                        const FolderWords& folder = WorkingFolder);
