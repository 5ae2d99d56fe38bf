#pragma once

#include <filesystem>
#include <string>

// The temporary file a report is written into before it takes its name (Linux).
//
// Where the file system allows it the file has no name at all (O_TMPFILE) until it is linked
// in whole, so an interrupted run, kill -9 included, leaves nothing in the student's folder.
// Elsewhere (a network share, say) it is a hidden ".karkas-<pid>-<hex>.tmp", and so is an unnamed
// one for the instant of a rename over an older file: it is removed on every signal that ends
// the process by default; what a kill -9 leaves, the next run in that folder sweeps away once
// it is provably dead. A live temporary holds a lock on itself all along.

// Opens an unnamed file in `directory`, or else a named one (its path in `named`). Returns the
// descriptor, or -1 with errno set.
int OpenTemporaryFile(const std::filesystem::path& directory, std::filesystem::path& named);

// The named temporary alone, as where O_TMPFILE is not available.
int OpenNamedTemporary(const std::filesystem::path& directory, std::filesystem::path& named);

// Gives the written file `fd` the name `target`, replacing an older file of that name. A named
// temporary is renamed; an unnamed one is linked in under the target's name when there is no
// older file, or under a hidden name renamed over it at once. `olderSeen` says that an older
// file stood there a moment ago: the link under the target's name, which would fail, is then
// not tried. A file that came or went since is handled either way. Returns 0 or an errno.
int LinkTemporaryFile(int fd, const std::filesystem::path& named,
                      const std::filesystem::path& target, bool olderSeen);

// Removes a named temporary that will not be completed.
void RemoveNamedTemporary(std::filesystem::path& named);

// Removes the ".karkas-<pid>-<hex>.tmp" files of `directory` that nobody holds locked and that
// were last written at least DeadTemporaryAge seconds ago, whichever machine made them.
void SweepDeadTemporaries(const std::filesystem::path& directory);
inline constexpr int DeadTemporaryAge = 60;

// A fresh hidden name for a temporary of this process in `directory`: the pid and 64 random
// bits, so that no run on another machine sharing the folder, whatever its pid, has it too.
std::filesystem::path HiddenTemporaryName(const std::filesystem::path& directory);
