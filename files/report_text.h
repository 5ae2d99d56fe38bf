#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A report file as a reader sees it: its Windows-1251 bytes in UTF-8, each CR LF line end a
// single "\n". Nothing when the file cannot be read.
std::optional<std::string> ReadReportText(const std::filesystem::path& file);
// The same for bytes already in memory.
std::string ReportBytesAsText(std::string_view bytes);

// Shown in place of a report that could not be read back.
inline constexpr std::string_view ReportUnreadableMessage =
    "Файл отчета не удалось прочитать: его удалили или закрыли к нему доступ.";
