/*
 * Judges by spelling alone whether Windows would take a path for a device, without touching the
 * disk.
 */
#include "files/device_name.h"

#include <string>

bool IsWindowsDeviceName(std::string_view path) {
  if (path.starts_with("\\\\.\\") || path.starts_with("//./")) return true;
  const std::size_t slash = path.find_last_of("/\\:");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Cuts at the first dot, not the last: "nul.tar.gz" leaves "nul", and "aux .txt" leaves "aux"
  // once trimmed.
  name = name.substr(0, name.find('.'));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  std::string upper;
  for (char c : name) upper += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return true;
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
         upper[3] >= '1' && upper[3] <= '9';
}
