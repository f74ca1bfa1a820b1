#pragma once

#include <cstddef>
#include <cstdint>

/// Sends the bytes down the road that a file takes: the loader, a filter, an encoder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
