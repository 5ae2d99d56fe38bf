#include "ui/cli/written_names.h"

// FNV-1a over the bytes, then a finaliser that spreads every bit over the whole word; never 0.
static std::uint64_t Fingerprint(std::string_view text) {
  std::uint64_t h = 14695981039346656037u;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9u;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBu;
  h ^= h >> 31;
  return h == 0 ? 1 : h;
}

static NameTable& TableOf(WrittenNames& names, std::uint64_t key) {
  return names.Tables[key >> 56];
}
static const NameTable& TableOf(const WrittenNames& names, std::uint64_t key) {
  return names.Tables[key >> 56];
}

// The slot that holds `key`, or the free slot where it would go: the low half of the key
// scaled to the table's size, then the next slots in turn.
static std::size_t SlotOf(const NameTable& table, std::uint64_t key) {
  const std::size_t size = table.Fingerprints.size();
  std::size_t i = static_cast<std::size_t>(((key & 0xFFFFFFFFu) * size) >> 32);
  while (table.Fingerprints[i] != 0 && table.Fingerprints[i] != key) i = i + 1 == size ? 0 : i + 1;
  return i;
}

unsigned FindWrittenName(const WrittenNames& names, std::string_view fileName) {
  const std::uint64_t key = Fingerprint(fileName);
  const NameTable& table = TableOf(names, key);
  if (table.Count == 0) return 0;
  const std::size_t slot = SlotOf(table, key);
  return table.Fingerprints[slot] == key ? table.Rows[slot] : 0;
}

static void Grow(NameTable& table) {
  NameTable larger;
  const std::size_t size = table.Fingerprints.size();
  larger.Fingerprints.assign(size < 8 ? 8 : size + size / 2, 0);
  larger.Rows.assign(larger.Fingerprints.size(), 0);
  for (std::size_t i = 0; i < size; ++i)
    if (table.Fingerprints[i] != 0) {
      const std::size_t slot = SlotOf(larger, table.Fingerprints[i]);
      larger.Fingerprints[slot] = table.Fingerprints[i];
      larger.Rows[slot] = table.Rows[i];
    }
  larger.Count = table.Count;
  table = std::move(larger);
}

void AddWrittenName(WrittenNames& names, std::string_view fileName, unsigned row) {
  const std::uint64_t key = Fingerprint(fileName);
  NameTable& table = TableOf(names, key);
  // At most seven slots in eight taken, so a search meets a free slot soon.
  if (8 * (table.Count + 1) > 7 * table.Fingerprints.size()) Grow(table);
  const std::size_t slot = SlotOf(table, key);
  if (table.Fingerprints[slot] == key) return;  // the earliest row is the one to name
  table.Fingerprints[slot] = key;
  table.Rows[slot] = row;
  ++table.Count;
}
