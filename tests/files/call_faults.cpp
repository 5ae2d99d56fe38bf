/*
 * Stands in for seven C library calls by defining functions of the same names, each of which
 * forwards to the library's own version unless a fault is armed for it. The injecting functions
 * fill a small shared table, and each wrapper asks Fails() about its own name, which uses up one
 * armed call and stores the error. Failed() must follow directly, since it reads that stored
 * error.
 */
#include "tests/files/call_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>

struct ArmedFault {
  const char* Call = "";
  int Error = 0;
  int Times = 0;
  int Signal = 0;  // raised in place of the call, instead of an error
};
// A slot whose Times is 0 is free, so at most four faults are armed at once.
static ArmedFault Armed[4];
static int FailingError = 0;

void InjectFault(const char* call, int error, int times) {
  for (ArmedFault& a : Armed)
    if (a.Times == 0) {
      // Signal goes back to 0 here, so a reused slot keeps no earlier signal. Only the pointer to
      // the name is stored: the string must outlive the fault.
      a = {call, error, times};
      return;
    }
}

void InjectSignal(const char* call, int signal) {
  InjectFault(call, 0, 1);
  for (ArmedFault& a : Armed)
    if (a.Times > 0 && a.Error == 0 && std::strcmp(a.Call, call) == 0) a.Signal = signal;
}

void ClearFaults() {
  for (ArmedFault& a : Armed) a.Times = 0;
}

int FaultsLeft() {
  int left = 0;
  for (const ArmedFault& a : Armed) left += a.Times;
  return left;
}

// Whether this call of `call` is to fail; Failed() then gives its result and errno.
static bool Fails(const char* call) {
  for (ArmedFault& a : Armed)
    if (a.Times > 0 && std::strcmp(a.Call, call) == 0) {
      // Counted down before the signal is raised, so a handler making the same call does not meet
      // this entry again.
      --a.Times;
      if (a.Signal != 0) raise(a.Signal);  // a signal that is handled lets the call go on
      FailingError = a.Error;
      return a.Signal == 0;
    }
  return false;
}

static int Failed() {
  errno = FailingError;
  return -1;
}

template <class Function>
static Function* Next(const char* name) {
  // RTLD_NEXT skips the definitions here; a plain lookup could find the wrapper itself and
  // recurse.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Standard output and error stay out of it: the test's own messages go there.
extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static auto* next = Next<ssize_t(int, const void*, size_t)>("write");
  if (fd > 2 && Fails("write")) return Failed();
  return next(fd, data, size);
}

extern "C" int open(const char* path, int flags, ...) {
  static auto* next = Next<int(const char*, int, ...)>("open");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  if (Fails("open")) return Failed();
  return next(path, flags, mode);
}

extern "C" int fsync(int fd) {
  static auto* next = Next<int(int)>("fsync");
  const int result = next(fd);
  // Failed() runs after the real call, so the injected errno is the one the caller sees.
  return Fails("fsync") ? Failed() : result;
}

extern "C" int close(int fd) {
  static auto* next = Next<int(int)>("close");
  const int result = next(fd);
  return fd > 2 && Fails("close") ? Failed() : result;
}

extern "C" int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static auto* next = Next<int(int, const char*, int, const char*, int)>("linkat");
  if (Fails("linkat")) return Failed();
  return next(fromDir, from, toDir, to, flags);
}

extern "C" int access(const char* path, int mode) {
  static auto* next = Next<int(const char*, int)>("access");
  if (Fails("access")) return Failed();
  return next(path, mode);
}

extern "C" int rename(const char* from, const char* to) {
  static auto* next = Next<int(const char*, const char*)>("rename");
  if (Fails("rename")) return Failed();
  return next(from, to);
}
