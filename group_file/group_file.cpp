#include "group_file/group_file.h"

#include <algorithm>
#include <optional>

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
      if ((pattern[i] == '0') != (bytes[i] == '\0') || (pattern[i] == 'F' && bytes[i] != '\xFF') ||
          (pattern[i] == 'E' && bytes[i] != '\xFE'))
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

std::string TrimmedCell(std::string_view s) {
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
    const std::string name = TrimmedCell(raw);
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
  const char* ending = last == 1 && lastTwo != 11                                 ? "е"
                       : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "я"
                                                                                  : "ей";
  return std::to_string(n) + " пол" + ending;
}

static void ReadRow(std::string_view line, GroupFile& file, GroupRow& row) {
  if (!SplitFields(line, file.Separator, row.Cells, row.Fault)) return;
  if (row.Cells.size() != file.Columns.size()) {
    row.Fault = "в строке " + CountFields(row.Cells.size()) + ", а в заголовке " +
                std::to_string(file.Columns.size());
    return;
  }
  for (std::size_t k = 0; k < row.Cells.size(); ++k) {
    std::string& cell = row.Cells[k];
    // A NUL would end the text early everywhere it goes: "1<NUL>0" would read as 1.
    if (cell.find('\0') != std::string::npos) {
      row.Fault = "в поле " + file.Columns[k] + " нулевой байт (NUL); строка не рассчитана";
      return;
    }
    if (file.Separator != ',' &&
        std::find(file.Numeric.begin(), file.Numeric.end(), file.Columns[k]) !=
            file.Numeric.end() &&
        ReplaceDecimalCommas(cell))
      file.DecimalCommaRead = true;
  }
}

// The next bytes the source gives, appended to `into`.
static void ReadMore(GroupFile& file, std::string& into) {
  constexpr std::size_t Chunk = 64u << 10;
  const std::size_t had = into.size();
  into.resize(had + Chunk);
  std::ptrdiff_t n = file.Source(into.data() + had, Chunk);
  if (n <= 0) {
    file.SourceDone = true;
    file.ReadFailed = n < 0;
    n = 0;
  }
  into.resize(had + static_cast<std::size_t>(n));
}

// The whole UTF-16 characters read so far, as UTF-8 into the buffer; a half of a pair or an odd
// byte waits for the next bytes, or at the end of the file is the damage it is. A unit that
// makes no character stops the reading there.
static void DecodeUtf16(GroupFile& file) {
  const std::string_view raw = file.Raw;
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto b = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(raw[k])); };
    return file.BigEndian ? b(i) << 8 | b(i + 1) : b(i + 1) << 8 | b(i);
  };
  std::size_t at = 0;
  bool damaged = false;
  while (at + 1 < raw.size()) {
    char32_t c = unit(at);
    if (c >= 0xDC00 && c <= 0xDFFF) {
      damaged = true;
      break;
    }
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (at + 3 >= raw.size() && !file.SourceDone) break;
      const char32_t low = at + 3 < raw.size() ? unit(at + 2) : 0;
      if (low < 0xDC00 || low > 0xDFFF) {
        damaged = true;
        break;
      }
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      at += 2;
    }
    AppendUtf8(file.Buffer, c);
    at += 2;
  }
  // A byte short at the end is damage only where the file ended there, not its reading.
  if (damaged || (file.SourceDone && !file.ReadFailed && at < raw.size())) {
    file.Fault = "файл в кодировке UTF-16 поврежден: байт " + std::to_string(file.RawAt + at + 1) +
                 " не образует знака" + std::string(SaveAgain);
    file.SourceDone = true;
    at = raw.size();
  }
  file.Raw.erase(0, at);
  file.RawAt += at;
}

// The source's next bytes after those still to be split; the lines already taken are let go.
static void FillBuffer(GroupFile& file) {
  file.Buffer.erase(0, file.Taken);
  file.Taken = 0;
  if (file.Encoding != GroupEncoding::Utf16) {
    ReadMore(file, file.Buffer);
    return;
  }
  ReadMore(file, file.Raw);
  DecodeUtf16(file);
}

enum class LineKind { Line, TooLong, End };

// The next line of the file without its LF and the CR before it. A line beyond the limit is
// passed over to its end without being kept.
static LineKind TakeLine(GroupFile& file, std::string& line) {
  bool tooLong = false;
  for (;;) {
    const std::size_t end = file.Buffer.find('\n', file.Taken);
    // A last line without its end is a line, unless the reading stopped in the middle of it.
    const bool whole = file.SourceDone && !file.ReadFailed && file.Fault.empty();
    if (end != std::string::npos || (whole && (file.Taken < file.Buffer.size() || tooLong))) {
      const std::size_t stop = std::min(end, file.Buffer.size());
      std::string_view text = std::string_view(file.Buffer).substr(file.Taken, stop - file.Taken);
      if (text.ends_with('\r')) text.remove_suffix(1);
      tooLong = tooLong || text.size() > GroupLineLimit;
      if (!tooLong) line.assign(text);
      file.Taken = std::min(stop + 1, file.Buffer.size());
      ++file.LastLine;
      return tooLong ? LineKind::TooLong : LineKind::Line;
    }
    if (file.SourceDone) return LineKind::End;
    if (file.Buffer.size() - file.Taken > GroupLineLimit) {
      tooLong = true;
      file.Taken = file.Buffer.size();
    }
    FillBuffer(file);
  }
}

static bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The line as UTF-8; the reason, where the line is not in the encoding of the file. Every line
// is read in that one encoding, so no report is ever named from a line read in another.
static std::string DecodeLine(const GroupFile& file, std::string& line) {
  static constexpr std::string_view OneEncoding = "; сохраните весь файл в одной кодировке";
  if (file.Encoding == GroupEncoding::Utf16) return "";  // decoded whole, or stopped with a fault
  if (file.Encoding == GroupEncoding::Windows1251) {
    // Cyrillic in Windows-1251 is almost never well-formed UTF-8: such a line was pasted in
    // from a file in UTF-8, and read as Windows-1251 it would name a report «РџРµС‚СЂРѕРІ».
    if (!IsAscii(line) && IsWellFormedUtf8(line))
      return "строка записана в UTF-8, а остальной файл в Windows-1251" + std::string(OneEncoding);
    line = DecodeWindows1251(line);
    return "";
  }
  std::size_t at = 0;
  for (char32_t c = 0; at < line.size();) {
    const int length = DecodeUtf8(std::string_view(line).substr(at), c);
    if (length == 0)
      return "байт " + std::to_string(at + 1) +
             " строки не образует знака UTF-8, в которой записан файл" + std::string(OneEncoding);
    at += static_cast<std::size_t>(length);
  }
  return "";
}

static bool NextRow(GroupFile& file, GroupRow& row) {
  std::string line;
  for (;;) {
    const LineKind kind = TakeLine(file, line);
    if (kind == LineKind::End) return false;
    row.Line = file.LastLine;
    row.Cells.clear();
    row.Fault.clear();
    if (kind == LineKind::TooLong) {
      row.Fault = "строка длиннее " + std::to_string(GroupLineLimit >> 10) +
                  " КБ: столько текста не вмещают все поля окна";
      return true;
    }
    row.Fault = DecodeLine(file, line);
    if (!row.Fault.empty()) return true;
    if (IsBlank(line, file.Separator)) continue;
    ReadRow(line, file, row);
    if (!row.Fault.empty()) row.Cells.clear();  // a refused line has its fault, no cells
    return true;
  }
}

bool ReadGroupRow(GroupFile& file, GroupRow& row) {
  if (file.Columns.empty()) return false;  // refused before its header was read
  if (file.Ahead) {
    row = std::move(*file.Ahead);
    file.Ahead.reset();
    return true;
  }
  return NextRow(file, row);
}

static void ReadFirstBytes(GroupFile& file) {
  while (!file.SourceDone && file.Raw.size() < GroupLineLimit) ReadMore(file, file.Raw);
}

// How much of a text reads as UTF-8: its well-formed sequences beyond ASCII, and the bytes that
// form none. Weighed a piece at a time, a sequence split between two pieces waits in Carry.
struct Utf8Evidence {
  std::size_t Sequences = 0, Strays = 0;
  std::string Carry;
};

// Whether `s`, shorter than a whole sequence, may be the start of one.
static bool MayBeginSequence(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s.front());
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return lead >= 0xC2 && lead <= 0xF4 && s.size() < length &&
         std::all_of(s.begin() + 1, s.end(), [](char c) { return (c & 0xC0) == 0x80; });
}

static void Weigh(Utf8Evidence& evidence, std::string_view bytes, bool last) {
  std::string joined;
  if (!evidence.Carry.empty()) {
    joined = std::move(evidence.Carry);
    joined.append(bytes);
    bytes = joined;
  }
  evidence.Carry.clear();
  while (!bytes.empty()) {
    if (static_cast<unsigned char>(bytes.front()) < 0x80) {
      bytes.remove_prefix(1);
      continue;
    }
    char32_t c = 0;
    const int length = DecodeUtf8(bytes, c);
    if (length > 0) {
      ++evidence.Sequences;
      bytes.remove_prefix(static_cast<std::size_t>(length));
    } else if (!last && MayBeginSequence(bytes)) {
      evidence.Carry = bytes;
      return;
    } else {
      ++evidence.Strays;
      bytes.remove_prefix(1);
    }
  }
}

// UTF-8 or Windows-1251, from the whole file, read through once and then started over (from
// the first bytes alone where the source cannot start over). A file in UTF-8 with a few bytes
// that form no character (a letter cut at the end, a byte pasted in) has far more well-formed
// sequences than strays; Cyrillic in Windows-1251 forms almost none. False where the source
// failed on the way through.
static bool DecideEncoding(GroupFile& file, const GroupRestart& restart) {
  if (file.ReadFailed) {
    file.Raw.clear();
    return false;
  }
  Utf8Evidence evidence;
  Weigh(evidence, file.Raw, file.SourceDone);
  if (!file.SourceDone && restart) {
    std::string more;
    while (!file.SourceDone) {
      more.clear();
      ReadMore(file, more);
      Weigh(evidence, more, file.SourceDone);
    }
    file.Raw.clear();  // read again from the start, or not at all
    if (file.ReadFailed) return false;
    file.SourceDone = false;
    if (!restart()) {
      file.SourceDone = file.ReadFailed = true;
      return false;
    }
    ReadFirstBytes(file);
  }
  file.Encoding = evidence.Sequences > evidence.Strays || evidence.Strays == 0
                      ? GroupEncoding::Utf8
                      : GroupEncoding::Windows1251;
  return true;
}

// What the bytes tell: a byte order mark, UTF-16 or an encoding refused, UTF-8 or
// Windows-1251, line ends of a bare CR.
static bool ReadStart(GroupFile& file, const GroupRestart& restart) {
  ReadFirstBytes(file);
  std::size_t utf16 = std::string_view::npos;
  if (std::string_view(file.Raw).starts_with(ByteOrderMark)) {
    file.Encoding = GroupEncoding::Utf8WithBom;
    file.Buffer.swap(file.Raw);
    file.Taken = ByteOrderMark.size();
  } else if (utf16 = Utf16Start(file.Raw, file.BigEndian, file.Fault);
             utf16 != std::string_view::npos) {
    file.Encoding = GroupEncoding::Utf16;
    file.Raw.erase(0, utf16);
    file.RawAt = utf16;
    DecodeUtf16(file);
  } else if (file.Fault.empty()) {
    if (!DecideEncoding(file, restart)) file.Fault = "файл не прочитан до конца";
    file.Buffer.swap(file.Raw);
  }
  if (!file.Fault.empty()) return false;
  const std::string_view start = std::string_view(file.Buffer).substr(file.Taken);
  const bool blank = start.find_first_not_of(" \t\r\n") == std::string_view::npos;
  if (start.find('\n') == std::string_view::npos && start.find('\r') != std::string_view::npos &&
      !(blank && file.SourceDone)) {
    file.Fault =
        "строки файла разделены одним знаком CR (так сохраняли файлы старые программы Mac), и "
        "весь файл читается как одна строка; сохраните его с концами строк LF или CR LF";
    return false;
  }
  return true;
}

GroupFile OpenGroupFile(GroupBytes source, GroupRestart restart,
                        std::span<const std::string_view> known,
                        std::span<const std::string_view> numeric) {
  GroupFile file;
  file.Source = std::move(source);
  file.Numeric = numeric;
  if (!ReadStart(file, restart)) return file;
  std::string line;
  for (;;) {
    const LineKind kind = TakeLine(file, line);
    if (kind == LineKind::End) {
      file.Fault = "файл пуст: в нем нет даже строки заголовка";
      return file;
    }
    if (kind == LineKind::TooLong) {
      file.Fault = "строка заголовка длиннее " + std::to_string(GroupLineLimit >> 10) +
                   " КБ: это не список группы";
      return file;
    }
    DecodeLine(file, line);  // a header not in the file's encoding names no known column
    // A byte order mark saved twice (a program that adds one to a file that has it) is no
    // part of the first column's name.
    while (std::string_view(line).starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
    if (line.find_first_not_of(" \t\r") != std::string::npos) break;
  }
  if (!ReadHeader(line, file, known)) return file;
  GroupRow first;
  if (NextRow(file, first))
    file.Ahead = std::move(first);
  else if (!file.ReadFailed)
    file.Fault = "в файле только строка заголовка, строк студентов нет";
  return file;
}

GroupFile OpenGroupFile(GroupBytes source, std::span<const std::string_view> known,
                        std::span<const std::string_view> numeric) {
  return OpenGroupFile(std::move(source), {}, known, numeric);
}
