#pragma once

#include <cstdint>
#include <string>

namespace Utility {

/// Milliseconds with four decimals, as a count of ten-thousandths.
using TickTime = std::int64_t;
inline constexpr TickTime Millisecond = 10'000;

/// The current time, from the performance counter or, without one, from the tick count. Only the
/// difference of two readings has a meaning.
TickTime GetTickTime();

/// The time that `counter` stands for at `frequency` counts per second, rounded to nearest.
TickTime CounterTime(std::int64_t counter, std::int64_t frequency);

/// The exact number of milliseconds, such as "12.05" or "3", the same in every locale.
std::string MillisecondsText(TickTime time);

} // namespace Utility
