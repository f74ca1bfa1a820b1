#include "surface/timer.h"

#include "platform/system/counters.h"
#include "surface/global.h"

#include <cmath>

using Global::TimerFrequency;

namespace Utility {

TickTime GetTickTime()
{
    constexpr std::int64_t noCounter = -1 * Millisecond;
    if (TimerFrequency == 0 && !SystemApi::QueryPerformanceFrequency(&TimerFrequency)) {
        TimerFrequency = noCounter;
    }
    if (TimerFrequency == noCounter) {
        return static_cast<std::int32_t>(SystemApi::GetTickCount()) * Millisecond;
    }
    std::int64_t counter = 0;
    SystemApi::QueryPerformanceCounter(&counter);
    return CounterTime(counter, TimerFrequency);
}

TickTime CounterTime(std::int64_t counter, std::int64_t frequency)
{
    const double milliseconds =
        static_cast<double>(counter * 1000) / static_cast<double>(frequency);
    // The product is exact in a long double, so it is rounded only once, with ties to even.
    return std::llrint(static_cast<long double>(milliseconds) * Millisecond);
}

std::string MillisecondsText(TickTime time)
{
    std::string text(time < 0 ? "-" : "");
    text += std::to_string(std::abs(time / Millisecond));
    if (const TickTime fraction = std::abs(time % Millisecond); fraction != 0) {
        // The leading 1 holds the fraction's leading zeros in place.
        text.append(".").append(std::to_string(Millisecond + fraction), 1);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

} // namespace Utility
