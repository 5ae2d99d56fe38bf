#pragma once

// System calls made to fail on purpose, for the faults a test cannot make for real (a disk
// that reports EIO, a close that fails after the data is safe). The test program defines
// open, write, fsync, linkat, rename, close and access itself, so every call the file work
// makes goes through them; a call not armed passes straight on to the C library.

// The next `times` calls of `call` ("open", "write", ...) fail with `error`: close and
// fsync after doing their work, as the kernel reports late errors; the others instead of it.
// A few faults, of different calls, may be armed at once.
void InjectFault(const char* call, int error, int times = 1);
// The next call of `call` is interrupted by `signal`, raised just before it is made: the
// moment a kill from outside could come.
void InjectSignal(const char* call, int signal);
// Disarms any fault left.
void ClearFaults();
// How many calls of the armed fault are left: 0 once they have all been made.
int FaultsLeft();
