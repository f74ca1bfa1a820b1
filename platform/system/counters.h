#pragma once

#include <cstdint>

namespace SystemApi {

/// Stores the performance counter's counts per second. False on a machine without that counter.
bool QueryPerformanceFrequency(std::int64_t* frequency);

/// Stores the current count. False on a machine without a performance counter.
bool QueryPerformanceCounter(std::int64_t* count);

/// Milliseconds since the system started, modulo 2^32.
std::uint32_t GetTickCount();

} // namespace SystemApi
