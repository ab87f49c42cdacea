// The routines that set the x87 precision themselves.

#include "complex/elementary/extended/functions.h"
#include "kernel/fp_state_guard.h"

namespace qzm {
namespace {

// f is compiled apart from this file, so its arithmetic cannot leave the setting.
template <auto f>
auto atFullPrecision(Float80 x) {
    const X87Setting setting(X87Setting::precisionField);
    return f(x);
}

}  // namespace

Float80 expExt2(Float80 x) { return atFullPrecision<expExt>(x); }
Float80 sinExt2(Float80 x) { return atFullPrecision<sinExt>(x); }
Float80 cosExt2(Float80 x) { return atFullPrecision<cosExt>(x); }
SineCosineExt sinCosExt2(Float80 x) { return atFullPrecision<sinCosExt>(x); }

}  // namespace qzm
