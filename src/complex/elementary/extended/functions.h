// Real functions in Float80, good to about one unit in the 64th bit (the logarithms to four), so
// that a complex result put together from several of them is almost correctly rounded to double.
//
// They need the control word of X87Setting. Zeros, infinities, NaNs, poles and arguments outside
// the domain get their C99 results; the x87 flags mean nothing afterwards.
#pragma once

#include "numeric/float80.h"

namespace qzm {

// A sine and a cosine, circular or hyperbolic.
struct SineCosineExt {
    Float80 sine, cosine;
};

Float80 sqrtExt(Float80 x);

Float80 expExt(Float80 x);
Float80 sinhExt(Float80 x);
Float80 coshExt(Float80 x);
SineCosineExt sinhCoshExt(Float80 x);

Float80 logExt(Float80 x);
Float80 log1pExt(Float80 x);

Float80 sinExt(Float80 x);
Float80 cosExt(Float80 x);
SineCosineExt sinCosExt(Float80 x);
Float80 tanExt(Float80 x);

Float80 asinExt(Float80 x);
Float80 acosExt(Float80 x);
Float80 atanExt(Float80 x);
Float80 atan2Ext(Float80 y, Float80 x);

Float80 asinhExt(Float80 x);
Float80 acoshExt(Float80 x);
Float80 atanhExt(Float80 x);

// The same functions for kernels that leave the x87 control word alone: each of these sets the
// 64-bit precision for its own work.
Float80 expExt2(Float80 x);
Float80 sinExt2(Float80 x);
Float80 cosExt2(Float80 x);
SineCosineExt sinCosExt2(Float80 x);

}  // namespace qzm
