/*
 * Settles where a case's drawing goes and in which format, writes its finished bytes there and
 * words the result. SaveSheetBytes does not compare the bytes with the file's extension, so they
 * must be encoded in the format ChooseSheetFile returned.
 */
#include "ui/results/sheet_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "diagrams/diagram_files.h"
#include "files/pending_file.h"
#include "files/saved_file.h"
#include "files/utf8_path.h"

static constexpr std::array<std::pair<SheetFormat, std::string_view>, 3> Extensions = {{
    {SheetFormat::Svg, "svg"},
    {SheetFormat::Png, "png"},
    {SheetFormat::Pdf, "pdf"},
}};

SheetFile ChooseSheetFile(const std::string& chosenUtf8, SheetFormat filterFormat,
                          std::initializer_list<SheetFormat> offered) {
  std::string suffix = Utf8FromPath(PathFromUtf8(chosenUtf8).extension());
  // The bytes go through unsigned char because UTF-8 text can hold negative chars, for which
  // tolower is undefined.
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [format, extension] : Extensions)
    if (suffix == "." + std::string(extension) &&
        std::find(offered.begin(), offered.end(), format) != offered.end())
      return {PathFromUtf8(chosenUtf8), format};
  // The extension is appended, not substituted: "frame.v2" under the Pdf filter becomes
  // "frame.v2.pdf", while "frame.PNG" has already returned as Png with its spelling kept.
  for (const auto& [format, extension] : Extensions)
    if (format == filterFormat)
      return {PathFromUtf8(chosenUtf8 + "." + std::string(extension)), format};
  return {PathFromUtf8(chosenUtf8), filterFormat};
}

// The student chose the folder in the dialog: a failure names it so.
static constexpr FolderWords ChosenFolder = {"выбранная папка", "в выбранную папку"};

std::string SaveSheetBytes(const std::filesystem::path& file, std::string_view bytes) {
  // Returns before SaveWholeFile, so an existing file is not replaced by an empty one.
  if (bytes.empty()) return FileFailureMessage(PendingFile{}, DiagramFileKind);
  const SavedFile saved = SaveWholeFile(file.parent_path(), Utf8FromPath(file.filename()), bytes,
                                        DiagramFileKind, ChosenFolder);
  return saved.Written ? std::string() : saved.Message;
}

std::string SheetSavedMessage(const std::filesystem::path& file) {
  return "Эпюры сохранены в файл " + Utf8FromPath(std::filesystem::absolute(file));
}
