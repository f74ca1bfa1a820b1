#pragma once

#include <cstdint>
#include <limits>

namespace Filter {

/// Integer division, truncating toward zero, as one multiplication that the compiler can vectorise.
///
/// The factor is 1 / divisor, made larger by four epsilons. That outweighs the rounding errors, so
/// a product never falls short of a whole quotient. In all it is too large by less than 6 epsilons,
/// while any other quotient lies 1 / divisor or more below the next whole number. So the result is
/// exact while |dividend| * 6 epsilons < 1: up to 2^20 with float, and all 32 bits with double.
template <typename Real>
class Reciprocal {
public:
    explicit Reciprocal(std::int32_t divisor)
        : Factor(static_cast<Real>((1 + 4.0 * std::numeric_limits<Real>::epsilon()) / divisor))
    {
    }

    std::int32_t Divide(std::int32_t dividend) const
    {
        return static_cast<std::int32_t>(static_cast<Real>(dividend) * Factor);
    }

private:
    Real Factor;
};

} // namespace Filter
