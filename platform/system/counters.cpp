#include "platform/system/counters.h"

#include "platform/system/machine.h"

#include <chrono>

namespace SystemApi {
namespace {

// 10 MHz. Callers multiply the count by 1000, which at the clock's own 1 GHz would overflow after
// 107 days of uptime.
using Counts = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

template <typename Unit>
std::int64_t Uptime()
{
    return duration_cast<Unit>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

bool QueryPerformanceFrequency(std::int64_t* frequency)
{
    if (!ThisMachine.HasPerformanceCounter) {
        return false;
    }
    *frequency = Counts::period::den;
    return true;
}

bool QueryPerformanceCounter(std::int64_t* count)
{
    if (!ThisMachine.HasPerformanceCounter) {
        return false;
    }
    *count = Uptime<Counts>();
    return true;
}

std::uint32_t GetTickCount()
{
    return static_cast<std::uint32_t>(Uptime<std::chrono::milliseconds>());
}

} // namespace SystemApi
