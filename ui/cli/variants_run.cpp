/*
 * Draws a group's variants and saves them as two files, the variants and the assignment sheet.
 * RunVariants first checks the seed, the ranges and the students, and stops at the first stage
 * that has faults, before anything is drawn. It then prints the seed, draws, builds both texts in
 * memory and tests both target paths before saving either. The readers report through `err` and
 * return false, which RunVariants turns into an exit status.
 */
#include "ui/cli/variants_run.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <random>

#include "files/file_read.h"
#include "files/saved_file.h"
#include "files/utf8_path.h"
#include "ui/cli/one_run.h"
#include "ui/variants/variant_files.h"
#include "ui/variants/variant_students.h"

// The most variants a run makes: a course's group is thirty, a whole stream a few hundred.
static constexpr unsigned MostVariants = 100000;

// Reads the file with `read` over its bytes; false, with the reason said, where it cannot be
// opened.
template <class Read>
static bool ReadWholeFile(const std::string& path, std::ostream& err, Read read) {
  std::string problem;
  const int fd = OpenFileToRead(path, problem);
  if (fd < 0) {
    err << "karkas-cli: " << path << ": " << problem << '\n';
    return false;
  }
  // A read error is left in `problem` by the callback while `read` is running, so it can be tested
  // only afterwards. The descriptor is closed on both outcomes.
  read([&](char* buffer, std::size_t size) { return ReadFileBytes(fd, buffer, size, problem); });
  close(fd);
  if (!problem.empty()) err << "karkas-cli: " << path << ": " << problem << '\n';
  return problem.empty();
}

// Prints every fault, not just the first, and returns true when there are none.
static bool SayFaults(const std::string& path, const std::vector<std::string>& faults,
                      std::ostream& err) {
  for (const std::string& fault : faults) err << "karkas-cli: " << path << ": " << fault << '\n';
  return faults.empty();
}

// Accepts decimal digits alone: "12a" fails because parsing stops before the end, "-5" and "+5"
// because from_chars takes no sign here, and a number over 64 bits because it reports an overflow.
static std::optional<std::uint64_t> ReadWhole(const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A seed of six digits, easy to write down beside the variants.
static std::uint64_t FreshSeed() {
  std::random_device device;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  // The remainder is 0 to 899999, so the seed lies between 100000 and 999999; a mixed value of
  // 900001, for example, gives 100001.
  return (std::uint64_t(device()) ^ std::uint64_t(now)) % 900000 + 100000;
}

// The students, or false with the faults said.
static bool GatherStudents(const VariantsRequest& request, StudentList& list, std::ostream& err) {
  std::optional<std::uint64_t> count;
  if (request.Count) {
    count = ReadWhole(*request.Count);
    // The upper bound also makes the later narrowing to unsigned lossless.
    if (!count || *count == 0 || *count > MostVariants) {
      err << "karkas-cli: --count " << *request.Count << ": число вариантов - целое от 1 до "
          << MostVariants << '\n';
      return false;
    }
  }
  if (request.NamesFile.empty()) {
    if (!count) {
      err << "karkas-cli: --variants: укажите --count (число вариантов) или --names (список "
             "группы)\n";
      return false;
    }
    list = NumberedStudents(unsigned(*count), request.Group);
  } else {
    // Two kinds of failure are kept apart: a file that cannot be read ends here, while faults in
    // its contents are collected in list.Faults and said next.
    if (!ReadWholeFile(request.NamesFile, err, [&](GroupBytes source) {
          list = ReadStudentList(std::move(source), request.Group);
        }))
      return false;
    if (!SayFaults(request.NamesFile, list.Faults, err)) return false;
    // With a list of names the count is optional and serves as a cross-check: 30 against a list of
    // 29 names is refused.
    if (count && *count != list.Students.Names.size()) {
      err << "karkas-cli: --count " << *count << ", а студентов в списке " << request.NamesFile
          << ": " << list.Students.Names.size() << '\n';
      return false;
    }
  }
  // Runs for numbered and named students alike. Faults from reading have already ended the
  // function, so none is said twice.
  CheckStudents(list);
  return SayFaults(request.NamesFile.empty() ? "--variants" : request.NamesFile, list.Faults, err);
}

// An older file of the name is the variants handed out before: it is replaced only by the same
// bytes, so a second run with another seed never loses them.
static bool KeepsOlderFile(const std::filesystem::path& path, const std::string& bytes,
                           std::ostream& err) {
  std::string old, problem;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  // Equal bytes count as nothing to lose, so repeating a run with the same inputs and seed passes.
  if (ReadFileStart(Utf8FromPath(path), bytes.size(), old, problem) && old == bytes) return false;
  err << "karkas-cli: файл " << Utf8FromPath(path.filename())
      << " уже есть и в нем другие варианты; он не заменяется, чтобы розданные варианты не "
         "пропали: переименуйте или удалите его, или укажите другую --dir\n";
  return true;
}

int RunVariants(const VariantsRequest& request, std::ostream& out, std::ostream& err) {
  std::optional<std::uint64_t> seed;
  // A seed that was not given leaves `seed` empty here, while 0 is a valid seed; hence the
  // optional.
  if (request.Seed && !(seed = ReadWhole(*request.Seed))) {
    err << "karkas-cli: --seed " << *request.Seed << ": начальное число - целое от 0 до "
        << std::numeric_limits<std::uint64_t>::max() << '\n';
    return ExitUsage;
  }
  VariantRanges ranges;
  if (!ReadWholeFile(request.RangesFile, err,
                     [&](GroupBytes source) { ranges = ReadVariantRanges(std::move(source)); }))
    return ExitUsage;
  if (!SayFaults(request.RangesFile, ranges.Faults, err)) return ExitUsage;
  StudentList list;
  if (!GatherStudents(request, list, err)) return ExitUsage;

  // Chosen only once the inputs are accepted, and printed before the draw, so the seed is known
  // even when the draw fails.
  if (!seed) seed = FreshSeed();
  out << "Начальное число: " << *seed << " (те же варианты снова дает --seed " << *seed << ")\n";
  const DrawnVariants drawn = DrawVariants(ranges, list.Students, *seed);
  if (!drawn.Fault.empty()) {
    err << "karkas-cli: " << request.RangesFile << ": " << drawn.Fault << '\n';
    return ExitStoppedOnInput;
  }
  const std::string group = list.Students.Group;
  const std::array<std::pair<std::string, std::string>, 2> files = {{
      {VariantsFileName(group), WriteVariantsFile(ranges, list.Students, drawn)},
      {AssignmentFileName(group), WriteAssignmentSheet(ranges, list.Students, drawn)},
  }};
  // Both names are tested before the first save, so a refusal over the second file does not leave
  // the first one newly written.
  for (const auto& [name, bytes] : files) {
    const std::filesystem::path path = FilePathIn(request.Directory, name);
    std::error_code ec;
    for (const std::string& input : {request.RangesFile, request.NamesFile})
      if (!input.empty() && std::filesystem::equivalent(path, PathFromUtf8(input), ec)) {
        err << "karkas-cli: " << name << " - это сам файл " << input
            << ", и он не заменяется; укажите другую --dir\n";
        return ExitFileNotWritten;
      }
    if (KeepsOlderFile(path, bytes, err)) return ExitFileNotWritten;
  }
  int status = ExitSuccess;
  // A failed save does not stop the loop; the other file is still tried, and the status remembers
  // the failure.
  for (const auto& [name, bytes] : files) {
    const SavedFile saved = SaveWholeFile(
        request.Directory, name, bytes, name == files[0].first ? "Файл вариантов" : "Файл задания");
    (saved.Written ? out : err) << (saved.Written ? "" : "karkas-cli: ") << saved.Message << '\n';
    if (!saved.Written) status = ExitFileNotWritten;
  }
  out << "Вариантов: " << drawn.Choices.size()
      << "; каждый решается во всех загружениях и отличается от любого другого не меньше чем "
         "в двух полях.\n";
  return status;
}
