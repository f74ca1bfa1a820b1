/*
 * Checks how counter readings become time in steps of 100 nanoseconds, 10,000 to a millisecond,
 * and how such times are written as text. Live readings can't be predicted, so they are bracketed
 * between readings of the steady clock taken before and after.
 */
#include "platform/system/machine.h"
#include "surface/global.h"
#include "surface/timer.h"
#include "tests/support/pictures.h"

#include <chrono>

using namespace Utility;

namespace {

using TimerTest = Testing::GdiplusTest;

template <typename Unit>
TickTime ClockNow()
{
    using Tick = std::chrono::duration<TickTime, std::ratio<1, 10'000'000>>;
    return Tick(floor<Unit>(std::chrono::steady_clock::now().time_since_epoch())).count();
}

TEST_F(TimerTest, CountsBecomeTenThousandthsOfAMillisecond)
{
    EXPECT_EQ(CounterTime(123'456'789, 10'000'000), 123'456'789);
    EXPECT_EQ(CounterTime(1'000'000, 3'579'545), 2'793'651);
    // 0.03125 ms and 0.09375 ms lie halfway between two steps.
    EXPECT_EQ(CounterTime(1, 32'000), 312);
    // The two counts come to 312.5 and 937.5 steps, and halves go to the even neighbour.
    EXPECT_EQ(CounterTime(3, 32'000), 938);
    // After a year of uptime, a single count still shows.
    constexpr std::int64_t year = 365LL * 86'400 * 10'000'000;
    EXPECT_EQ(CounterTime(year + 1, 10'000'000) - CounterTime(year, 10'000'000), 1);
}

TEST_F(TimerTest, FollowsTheMonotonicClockAtTenMegahertz)
{
    const TickTime before = ClockNow<std::chrono::microseconds>();
    const TickTime reading = GetTickTime();

    EXPECT_GE(reading, before);
    // The later clock is rounded down by less than a microsecond, or 10 steps, and the reading may
    // be ahead of it by that much.
    EXPECT_LE(reading, ClockNow<std::chrono::microseconds>() + 10);
    EXPECT_EQ(Global::TimerFrequency, 10'000'000);
}

TEST_F(TimerTest, WithoutACounterItKeepsToWholeMillisecondsForTheRun)
{
    SystemApi::ThisMachine.HasPerformanceCounter = false;
    const TickTime clockBefore = ClockNow<std::chrono::milliseconds>();
    const TickTime first = GetTickTime();
    // The counter is back, yet the next reading must still be in whole milliseconds: the source
    // chosen at first has to last.
    SystemApi::ThisMachine.HasPerformanceCounter = true;
    TickTime next = first;
    while (next == first) {
        next = GetTickTime();
    }

    EXPECT_EQ(first % Millisecond, 0);
    EXPECT_EQ(next % Millisecond, 0);
    EXPECT_LE(next - first, ClockNow<std::chrono::milliseconds>() - clockBefore);
}

TEST_F(TimerTest, TheTextIsExactAndHasNoSpareDigits)
{
    // Zeros are dropped after the point but not before it, and -5,000 keeps its sign although its
    // whole part is 0.
    const std::vector<std::pair<TickTime, std::string>> cases{
        {0, "0"},           {1, "0.0001"},      {125'000, "12.5"},
        {120'500, "12.05"}, {1'000'000, "100"}, {12'345'678'901, "1234567.8901"},
        {-5'000, "-0.5"}};
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(MillisecondsText(time), text);
    }
}

} // namespace
