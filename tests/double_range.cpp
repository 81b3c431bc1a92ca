// Tells whether this build's arithmetic overflows and underflows where
// double does, as the tests of data that overflow or underflow expect.
// Exits 0 where it does; where it does not, writes why and exits 1.
//
// A floating-point unit that keeps a wider exponent range in its registers
// (m68k's 68881, whose rounding precision the start file sets to double
// but whose exponent range stays its own) computes 1e300 * 1e300 / 1e300
// as 1e300, where double gives infinity, and 1e-170 * 1e-170 / 1e-170 as
// 1e-170, where double gives 0: on such a unit a program's overflow or
// underflow depends on which values the compiler keeps in registers, and a
// report on such data is not the one computed in doubles.
#include <cstdio>
#include <limits>

int main()
{
    // Read from volatiles, so that the compiler folds nothing.
    const volatile double big = 1e300;
    const volatile double small = 1e-170;
    const double b = big;
    const double s = small;
    const double overflowed = b * b / b;
    const double underflowed = s * s / s;
    if (overflowed <= std::numeric_limits<double>::max() || underflowed != 0.0) {
        std::printf("this build keeps values beyond the exponent range of double: "
                    "1e300 * 1e300 / 1e300 = %g, 1e-170 * 1e-170 / 1e-170 = %g\n",
                    overflowed, underflowed);
        return 1;
    }
    return 0;
}
