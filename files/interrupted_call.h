#pragma once

#include <cerrno>

// Calls `call` again for as long as a signal interrupts it (-1 with EINTR): a handled signal,
// or a stop and continue, is not a failure of the file work.
template <class Call>
auto RetryInterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}
