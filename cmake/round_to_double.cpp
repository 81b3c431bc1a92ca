// Linked into every executable of a build for a floating-point unit that
// computes in extended precision (m68k's 68881): before the entry point, as
// the C runtime's own set-up, it sets the unit's rounding precision to
// double, so that every result is rounded to double as on every other
// target. It is what GCC's -mpc64 start file does for the x87. The
// exponent range stays the unit's own, wider than double's.
#include <fpu_control.h>

namespace {

struct RoundToDouble {
    RoundToDouble() noexcept
    {
        fpu_control_t control = 0;
        _FPU_GETCW(control);
        control =
            (control & ~static_cast<fpu_control_t>(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE)) |
            static_cast<fpu_control_t>(_FPU_DOUBLE);
        _FPU_SETCW(control);
    }
};

const RoundToDouble round_to_double;

} // namespace
