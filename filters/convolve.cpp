#include "filters/filters.h"

#include "filters/padded_rows.h"
#include "filters/reciprocal.h"
#include "platform/pixels/vectorised.h"
#include "surface/global.h"

#include <algorithm>
#include <cstdlib>

using namespace Pixels;

namespace Filter {
namespace {

constexpr int Reach = 2;
constexpr int Side = 2 * Reach + 1;

/// Small kernels are summed in 16 bits, which puts twice as many channels into a vector.
struct Narrow {
    using Sum = std::int16_t;
    using Real = float;
    using Result = std::int32_t;
};

struct Wide {
    using Sum = std::int32_t;
    using Real = double;
    using Result = std::int64_t;
};

/// Adds one row of the kernel, laid over `row`, to the sums.
template <typename Sum>
VECTORISED void AddKernelRow(Sum* __restrict sums, int count, const std::uint8_t* row,
                             std::span<const std::int32_t, Side> coefficients)
{
    std::array<Sum, Side> weights{};
    std::ranges::copy(coefficients, weights.begin());
    for (int i = 0; i < count; ++i) {
        Sum sum = sums[i];
        for (int column = 0; column < Side; ++column) {
            sum += weights[column] * row[i + (column - Reach) * BytesPerPixel];
        }
        sums[i] = sum;
    }
}

/// Turns the sums into channels, and clears them for the next row.
template <typename Width>
VECTORISED void FinishRow(std::uint8_t* __restrict output, int count,
                          typename Width::Sum* __restrict sums,
                          Reciprocal<typename Width::Real> divisor, typename Width::Result offset)
{
    for (int i = 0; i < count; ++i) {
        output[i] = std::clamp<typename Width::Result>(divisor.Divide(sums[i]) + offset, 0, 255);
        sums[i] = 0;
    }
}

template <typename Width>
void ConvolveIn(const Kernel& kernel, std::int32_t offset, std::int32_t divisor)
{
    const Reciprocal<typename Width::Real> reciprocal(divisor);
    Buffer<typename Width::Sum> sums(Global::ImageStride);
    PaddedRows rows(Global::Surface(), Reach, PaddedRows::Border::Black);

    rows.Apply([&](std::uint8_t* output, int count) {
        for (int row = 0; row < Side; ++row) {
            const auto coefficients = std::span(kernel).subspan(row * Side).template first<Side>();
            if (std::ranges::count(coefficients, 0) < Side) {
                AddKernelRow(sums.data(), count, rows.Row(row - Reach), coefficients);
            }
        }
        FinishRow<Width>(output, count, sums.data(), reciprocal, offset);
    });
}

} // namespace

void Convolve(const Kernel& kernel, std::int32_t offset, std::int32_t divisor)
{
    // Neither a sum, nor a part of one, nor a quotient is further from zero than this.
    std::int64_t bound = 0;
    for (const std::int64_t coefficient : kernel) {
        bound += 255 * std::abs(coefficient);
    }
    if (Global::Surface().Empty() || divisor == 0 || bound > INT32_MAX) {
        return;
    }
    if (bound + std::abs(std::int64_t{offset}) <= INT16_MAX) {
        ConvolveIn<Narrow>(kernel, offset, divisor);
    } else {
        ConvolveIn<Wide>(kernel, offset, divisor);
    }
}

} // namespace Filter
