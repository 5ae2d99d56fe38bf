#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

// A case's sheet saved from the page «Эпюры» into a file the student chose, for every view.

enum class SheetFormat { Svg, Png, Pdf };

// What a save dialog's answer names: the name's extension (one of the formats the view
// offers, in any case) decides the format; a name without one of them gets the chosen
// filter's format and its extension.
struct SheetFile {
  std::filesystem::path File;
  SheetFormat Format = SheetFormat::Svg;
};
SheetFile ChooseSheetFile(const std::string& chosenUtf8, SheetFormat filterFormat,
                          std::initializer_list<SheetFormat> offered = {
                              SheetFormat::Svg, SheetFormat::Png, SheetFormat::Pdf});

// Writes the sheet's bytes into `file` whole or not at all (a temporary file renamed over it);
// an older file of that name survives a failure, as do empty bytes (a drawing that could not
// be encoded). Returns the Russian message of a failure, or "".
std::string SaveSheetBytes(const std::filesystem::path& file, std::string_view bytes);

// What the page says once the sheet is saved: «Эпюры сохранены в файл <full path>».
std::string SheetSavedMessage(const std::filesystem::path& file);
