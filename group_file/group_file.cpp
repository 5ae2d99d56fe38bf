#include "group_file/group_file.h"

#include <algorithm>

#include "report/text_lines.h"
#include "report/visible_text.h"
#include "report/windows_1251.h"

static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";


static constexpr std::string_view SaveAgain = "; сохраните его в UTF-8 или Windows-1251";

// Where a UTF-16 file begins, its byte order, and any encoding this reader does not take. A
// header is ASCII, so its first two characters show the order even without a byte order mark.
static std::size_t Utf16Start(std::string_view bytes, bool& bigEndian, std::string& fault) {
  const auto is = [&](std::string_view pattern) {
    if (bytes.size() < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
      if ((pattern[i] == '0') != (bytes[i] == '\0') ||
          (pattern[i] == 'F' && bytes[i] != '\xFF') || (pattern[i] == 'E' && bytes[i] != '\xFE'))
        return false;
    return true;
  };
  if (is("FE00") || is("00EF") || is("000x") || is("x000")) {
    fault = "файл в кодировке UTF-32, программа ее не читает" + std::string(SaveAgain);
    return std::string_view::npos;
  }
  bigEndian = is("EF") || is("0x0x");
  if (is("FE") || is("EF")) return 2;
  if (is("x0x0") || is("0x0x")) return 0;
  if (bytes.find('\0') != std::string_view::npos && bytes.find('\0') < bytes.find('\n'))
    fault = "в строке заголовка нулевые байты: файл не в UTF-8, UTF-16 или Windows-1251" +
            std::string(SaveAgain);
  return std::string_view::npos;
}

// UTF-16 as UTF-8; false at a byte that does not belong to a well-formed UTF-16 text.
static bool DecodeUtf16(std::string_view bytes, bool bigEndian, std::string& text,
                        std::size_t& at) {
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto b = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(bytes[k])); };
    return bigEndian ? b(i) << 8 | b(i + 1) : b(i + 1) << 8 | b(i);
  };
  text.reserve(bytes.size());
  for (at = 0; at + 1 < bytes.size(); at += 2) {
    char32_t c = unit(at);
    if (c >= 0xDC00 && c <= 0xDFFF) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      const char32_t low = at + 3 < bytes.size() ? unit(at + 2) : 0;
      if (low < 0xDC00 || low > 0xDFFF) return false;
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      at += 2;
    }
    AppendUtf8(text, c);
  }
  return at == bytes.size();
}

// The file's text as UTF-8. A file that is not well-formed UTF-8 is taken for Windows-1251,
// whose Cyrillic letters are almost never a valid UTF-8 sequence.
static std::string DecodeGroupFile(std::string_view bytes, GroupEncoding& encoding,
                                   std::string& fault) {
  if (bytes.starts_with(ByteOrderMark)) {
    encoding = GroupEncoding::Utf8WithBom;
    return std::string(bytes.substr(ByteOrderMark.size()));
  }
  bool bigEndian = false;
  if (const std::size_t start = Utf16Start(bytes, bigEndian, fault);
      start != std::string_view::npos) {
    encoding = GroupEncoding::Utf16;
    std::string text;
    std::size_t at = 0;
    if (!DecodeUtf16(bytes.substr(start), bigEndian, text, at))
      fault = "файл в кодировке UTF-16 поврежден: байт " + std::to_string(start + at + 1) +
              " не образует знака" + std::string(SaveAgain);
    return text;
  }
  if (!fault.empty()) return "";
  if (IsWellFormedUtf8(bytes)) {
    encoding = GroupEncoding::Utf8;
    return std::string(bytes);
  }
  encoding = GroupEncoding::Windows1251;
  return DecodeWindows1251(bytes);
}

// Fields of one line: a field that begins with a quote ends at the next lone quote and may
// hold separators and doubled quotes; any other field ends at the next separator. Every box
// is a single line, so a quoted field never goes on to the next line.
static bool SplitFields(std::string_view line, char separator, std::vector<std::string>& cells,
                        std::string& fault) {
  cells.clear();
  std::size_t i = 0;
  for (;;) {
    std::string cell;
    if (i < line.size() && line[i] == '"') {
      for (++i;; ++i) {
        if (i == line.size()) {
          fault = "кавычка в начале поля " + std::to_string(cells.size() + 1) +
                  " не закрыта до конца строки (поле не может занимать несколько строк)";
          return false;
        }
        if (line[i] != '"') {
          cell += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          break;
        }
      }
      ++i;  // the closing quote
      if (i < line.size() && line[i] != separator) {
        fault = "после закрывающей кавычки поля " + std::to_string(cells.size() + 1) +
                " идет текст; кавычка внутри поля в кавычках пишется дважды";
        return false;
      }
    } else {
      const std::size_t end = std::min(line.find(separator, i), line.size());
      cell = line.substr(i, end - i);
      i = end;
    }
    cells.push_back(std::move(cell));
    if (i >= line.size()) return true;
    ++i;  // the separator
  }
}

// A line of nothing but separators and blanks: what a spreadsheet saves for an empty row.
static bool IsBlank(std::string_view line, char separator) {
  return line.find_first_not_of(std::string(" \t") + separator) == std::string_view::npos;
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

static bool ReplaceDecimalCommas(std::string& cell) {
  bool replaced = false;
  for (std::size_t i = 1; i + 1 < cell.size(); ++i)
    if (cell[i] == ',' && IsDigit(cell[i - 1]) && IsDigit(cell[i + 1])) {
      cell[i] = '.';
      replaced = true;
    }
  return replaced;
}

static std::string Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

static std::string UnknownColumn(std::string_view name, std::span<const std::string_view> known) {
  std::string message = "в строке заголовка неизвестный столбец \"" + VisibleText(name) + "\"";
  for (std::string_view k : known)
    if (SameIgnoringCase(k, name))
      return message + " (может быть, " + std::string(k) +
             "? строчные и прописные буквы различаются)";
  message += "; столбцы могут называться так:";
  for (std::string_view k : known) message.append(" ").append(k);
  return message;
}

static bool ReadHeader(std::string_view line, GroupFile& file,
                       std::span<const std::string_view> known) {
  // A spreadsheet in a Russian setting separates with semicolons, and its "Unicode text" with
  // tabs; a header names no column with any of the signs in it, so the most frequent one is
  // the separator.
  const auto count = [&](char c) { return std::count(line.begin(), line.end(), c); };
  file.Separator = ',';
  for (const char c : {';', '\t'})
    if (count(c) > count(file.Separator)) file.Separator = c;
  std::vector<std::string> names;
  std::string fault;
  if (!SplitFields(line, file.Separator, names, fault)) {
    file.Fault = "строка заголовка не читается: " + fault;
    return false;
  }
  for (const std::string& raw : names) {
    // Spreadsheets pad header cells; the names themselves never hold blanks.
    const std::string name = Trimmed(raw);
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      file.Fault = name.empty() ? "в строке заголовка пустое имя столбца (столбец " +
                                      std::to_string(file.Columns.size() + 1) + ")"
                                : UnknownColumn(name, known);
      return false;
    }
    if (std::find(file.Columns.begin(), file.Columns.end(), name) != file.Columns.end()) {
      file.Fault = "в строке заголовка столбец \"" + name + "\" назван дважды";
      return false;
    }
    file.Columns.push_back(name);
  }
  return true;
}

// "1 поле", "3 поля", "16 полей".
static std::string CountFields(std::size_t n) {
  const std::size_t last = n % 10, lastTwo = n % 100;
  const char* ending = last == 1 && lastTwo != 11                               ? "е"
                       : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "я"
                                                                                  : "ей";
  return std::to_string(n) + " пол" + ending;
}

static GroupRow ReadRow(std::string_view line, unsigned number, GroupFile& file,
                        std::span<const std::string_view> numeric) {
  GroupRow row;
  row.Line = number;
  if (!SplitFields(line, file.Separator, row.Cells, row.Fault)) return row;
  if (row.Cells.size() != file.Columns.size()) {
    row.Fault = "в строке " + CountFields(row.Cells.size()) + ", а в заголовке " +
                std::to_string(file.Columns.size());
    return row;
  }
  for (std::size_t k = 0; k < row.Cells.size(); ++k) {
    std::string& cell = row.Cells[k];
    // A NUL would end the text early everywhere it goes: "1<NUL>0" would read as 1.
    if (cell.find('\0') != std::string::npos) {
      row.Fault = "в поле " + file.Columns[k] + " нулевой байт (NUL); строка не рассчитана";
      return row;
    }
    if (file.Separator != ',' &&
        std::find(numeric.begin(), numeric.end(), file.Columns[k]) != numeric.end() &&
        ReplaceDecimalCommas(cell))
      file.DecimalCommaRead = true;
  }
  return row;
}

GroupFile ReadGroupFile(std::string_view bytes, std::span<const std::string_view> known,
                        std::span<const std::string_view> numeric) {
  GroupFile file;
  if (bytes.size() > GroupFileLimit) {
    file.Fault = "файл больше " + std::to_string(GroupFileLimit >> 20) +
                 " МБ: это не список группы";
    return file;
  }
  const std::string text = DecodeGroupFile(bytes, file.Encoding, file.Fault);
  if (!file.Fault.empty()) return file;
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    file.Fault = "файл пуст: в нем нет даже строки заголовка";
    return file;
  }
  if (text.find('\n') == std::string::npos && text.find('\r') != std::string::npos) {
    file.Fault =
        "строки файла разделены одним знаком CR (так сохраняли файлы старые программы Mac), и "
        "весь файл читается как одна строка; сохраните его с концами строк LF или CR LF";
    return file;
  }
  const std::vector<std::string_view> lines = SplitTextLines(text);
  std::size_t i = 0;
  while (Trimmed(lines[i]).empty()) ++i;
  if (!ReadHeader(lines[i], file, known)) return file;
  for (++i; i < lines.size(); ++i)
    if (!IsBlank(lines[i], file.Separator))
      file.Rows.push_back(ReadRow(lines[i], static_cast<unsigned>(i + 1), file, numeric));
  if (file.Rows.empty()) file.Fault = "в файле только строка заголовка, строк студентов нет";
  return file;
}
