// The device's clock: seconds since the start of the current year, local time.
#include "runtime/system_clock.h"

#include <ctime>
#include <sys/time.h>

namespace ic {

double seconds_of_year_now() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::time_t t = tv.tv_sec;
  std::tm lt{};
  localtime_r(&t, &lt);
  return lt.tm_yday * 86400.0 + lt.tm_hour * 3600.0 + lt.tm_min * 60.0 + lt.tm_sec + tv.tv_usec / 1e6;
}

}  // namespace ic
