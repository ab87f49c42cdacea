/* qzmEL: element-wise mathematical functions over arrays.
 *
 * Names are qzms<Function>_<type>[_A<bits>]. The type is 32f (float), 64f (double), 32fc or 64fc
 * (their complex pairs). The suffix is the accuracy, under rounding to nearest:
 *
 *     A24, A53   within 1 ulp
 *     A21, A50   within 8 ulp, mostly within 4
 *     A11, A26   relative error within 2^-11, 2^-26
 *
 * A subnormal result may be one more subnormal unit off. A few exports break their level's limit in
 * some region: each says so in its comment below, with the region and the worst error measured
 * there. docs/accuracy.md has the measured errors, lists those breaches under "Beyond the level's
 * limit", and lists apart the regions where an export misses only the closer figure of its own
 * design.
 *
 * Every function computes elements 0 to len - 1 of its destinations from the same elements of its
 * sources. Arrays need no alignment. A destination may be the very same array as a source, but must
 * not overlap one in any other way. Zeros, infinities and NaNs get their C99 results unless a
 * comment says otherwise.
 *
 * A call allocates nothing, keeps no state and is safe on any number of threads. It leaves the
 * caller's rounding mode, exception masks and flush settings as they were. Special elements are
 * reported by the status, not by floating-point flags: all flags but inexact may be clear after a
 * call, also those that were set before it.
 */
#ifndef QZMEL_H
#define QZMEL_H

#include <stdint.h>

#if defined(_WIN32) && defined(QZMEL_BUILDING)
#define QZMEL_API __declspec(dllexport)
#elif defined(_WIN32)
#define QZMEL_API __declspec(dllimport)
#elif defined(QZMEL_BUILDING)
#define QZMEL_API __attribute__((visibility("default")))
#else
#define QZMEL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* After an error (negative) nothing was read or written. After a warning (positive) every element
 * has its result, and the code is that of the last element that raised one. */
typedef int32_t StatusCode;

enum {
    NoError = 0,
    ErrBadLength = -6,    /* len is below 1 */
    ErrNullPtr = -8,      /* an array pointer is null */
    WarnOverflow = 12,    /* finite arguments gave an infinite result */
    WarnUnderflow = 17,   /* a finite argument gave a result below the smallest normal number */
    WarnSingularity = 18, /* an argument at a pole */
    WarnDomain = 19       /* an argument outside the function's domain; as a rule it gives a NaN */
};

typedef struct Complex32f {
    float re, im;
} Complex32f;

typedef struct Complex64f {
    double re, im;
} Complex64f;

typedef struct LibVersion {
    int32_t versionMajor;
    int32_t versionMinor;
    int32_t updateLevel;
    int32_t revision;
    char cpuCode[4];         /* the code-path variant chosen at load: "s3" or "b3" */
    const char* variantName; /* the library and that variant, for display */
    const char* versionText; /* such as "7.1.1 (r1)" */
    const char* dateText;    /* the build date, such as "Dec 26 2026" */
} LibVersion;

/* The library's version: a constant record, the same on every call. */
QZMEL_API const LibVersion* qzmelGetLibVersion(void);

/* ----------------------------------------------------------------------------------------------
 * Arithmetic
 * ---------------------------------------------------------------------------------------------- */

/* src1 + src2, correctly rounded. Of two NaNs, src2's comes out, quieted. No warnings. */
QZMEL_API StatusCode qzmsAdd_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAdd_64f_A53(const double* src1, const double* src2, double* dst,
                                     int32_t len);

/* src1 - src2, correctly rounded. Of two NaNs, src1's comes out, quieted. No warnings. */
QZMEL_API StatusCode qzmsSub_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSub_64f_A53(const double* src1, const double* src2, double* dst,
                                     int32_t len);

/* src1 * src2, correctly rounded. Of two NaNs, src2's comes out, quieted. No warnings. */
QZMEL_API StatusCode qzmsMul_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
QZMEL_API StatusCode qzmsMul_64f_A53(const double* src1, const double* src2, double* dst,
                                     int32_t len);

/* src * src, correctly rounded. No warnings. */
QZMEL_API StatusCode qzmsSqr_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSqr_64f_A53(const double* src, double* dst, int32_t len);

/* The absolute value. A NaN keeps its sign. No warnings. */
QZMEL_API StatusCode qzmsAbs_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAbs_64f_A53(const double* src, double* dst, int32_t len);

/* src1 / src2, correctly rounded at A24 and A53. WarnSingularity for a zero divisor, except under a
 * NaN dividend at A11, A21 and A53, and under an infinite one at A53. At 64f A26 and A50 the last
 * bit may depend on the neighbouring elements. */
QZMEL_API StatusCode qzmsDiv_32f_A11(const float* src1, const float* src2, float* dst, int32_t len);
QZMEL_API StatusCode qzmsDiv_32f_A21(const float* src1, const float* src2, float* dst, int32_t len);
QZMEL_API StatusCode qzmsDiv_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
QZMEL_API StatusCode qzmsDiv_64f_A26(const double* src1, const double* src2, double* dst,
                                     int32_t len);
QZMEL_API StatusCode qzmsDiv_64f_A50(const double* src1, const double* src2, double* dst,
                                     int32_t len);
QZMEL_API StatusCode qzmsDiv_64f_A53(const double* src1, const double* src2, double* dst,
                                     int32_t len);

/* 1 / src, correctly rounded at A24 and A53. WarnSingularity for a zero. At 64f A26 and A50 the
 * last bit may depend on the neighbouring elements. */
QZMEL_API StatusCode qzmsInv_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsInv_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsInv_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsInv_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsInv_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsInv_64f_A53(const double* src, double* dst, int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Rounding to integers
 * ---------------------------------------------------------------------------------------------- */

/* All results are exact and have the sign of the argument. No warnings. */

/* The least integer not below the argument. */
QZMEL_API StatusCode qzmsCeil_32f(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCeil_64f(const double* src, double* dst, int32_t len);

/* The greatest integer not above the argument. */
QZMEL_API StatusCode qzmsFloor_32f(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsFloor_64f(const double* src, double* dst, int32_t len);

/* The integer part: the next integer toward zero. */
QZMEL_API StatusCode qzmsTrunc_32f(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsTrunc_64f(const double* src, double* dst, int32_t len);

/* The nearest integer; halfway cases go away from zero. */
QZMEL_API StatusCode qzmsRound_32f(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsRound_64f(const double* src, double* dst, int32_t len);

/* The integer to which the caller's rounding mode leads. */
QZMEL_API StatusCode qzmsRint_32f(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsRint_64f(const double* src, double* dst, int32_t len);

/* The same as Rint; it too may set the inexact flag. */
QZMEL_API StatusCode qzmsNearbyInt_32f(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsNearbyInt_64f(const double* src, double* dst, int32_t len);

/* The integer parts into dst1, the fractional parts into dst2. */
QZMEL_API StatusCode qzmsModf_32f(const float* src, float* dst1, float* dst2, int32_t len);
QZMEL_API StatusCode qzmsModf_64f(const double* src, double* dst1, double* dst2, int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Exponentials and logarithms
 * ---------------------------------------------------------------------------------------------- */

/* e^src. WarnOverflow for a finite argument whose result is infinite, WarnUnderflow for one whose
 * result is below the smallest normal number. */
QZMEL_API StatusCode qzmsExp_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_64f_A53(const double* src, double* dst, int32_t len);

/* e^src - 1, accurate also near zero. WarnOverflow for a finite argument whose result is
 * infinite. */
QZMEL_API StatusCode qzmsExpm1_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsExpm1_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsExpm1_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsExpm1_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsExpm1_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsExpm1_64f_A53(const double* src, double* dst, int32_t len);

/* The natural logarithm. WarnSingularity for a zero, which gives -infinity; WarnDomain for an
 * argument below zero. At 32f A11 the relative error passes 2^-11 near 4/3, where it reaches
 * 2^-10.48. */
QZMEL_API StatusCode qzmsLn_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_64f_A53(const double* src, double* dst, int32_t len);

/* The decimal logarithm, with the warnings of Ln. */
QZMEL_API StatusCode qzmsLog10_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_64f_A53(const double* src, double* dst, int32_t len);

/* ln(1 + src), accurate also near zero. WarnSingularity for -1, which gives -infinity; WarnDomain
 * for an argument below -1. At A26, -0 gives +0. */
QZMEL_API StatusCode qzmsLog1p_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsLog1p_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsLog1p_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsLog1p_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsLog1p_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsLog1p_64f_A53(const double* src, double* dst, int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Square roots and their relatives
 * ---------------------------------------------------------------------------------------------- */

/* The square root. WarnDomain for an argument below zero. */
QZMEL_API StatusCode qzmsSqrt_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_64f_A53(const double* src, double* dst, int32_t len);

/* 1 / sqrt(src). WarnSingularity for a zero, which gives the infinity of its sign; WarnDomain for
 * an argument below zero. Where a block of eight elements holds both, A24 reports WarnDomain. At
 * 32f A24 the last bit may depend on the neighbouring elements. */
QZMEL_API StatusCode qzmsInvSqrt_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsInvSqrt_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsInvSqrt_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsInvSqrt_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsInvSqrt_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsInvSqrt_64f_A53(const double* src, double* dst, int32_t len);

/* src^(3/2). WarnDomain for an argument below zero, -infinity included; no warning on overflow or
 * underflow. -0 gives -0 at A11 and A26, and +0 at the other levels. */
QZMEL_API StatusCode qzmsPow3o2_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPow3o2_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPow3o2_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPow3o2_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsPow3o2_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsPow3o2_64f_A53(const double* src, double* dst, int32_t len);

/* sqrt(src1^2 + src2^2), without overflow or underflow on the way: at every level, A11 included,
 * the fast path takes only sums of squares far from both ends of the range, and a slower one the
 * others.
 * A zero operand gives the other's magnitude exactly wherever the element leaves the fast path. No
 * warnings. At 32f A24 the elements of a block of eight with a sum of squares outside
 * (2^-100, 2^124), and the last len % 8 elements, are computed one by one. Of those with finite
 * nonzero operands, the x87 unit computes each that has an operand outside (2^-62, 2^63),
 * subnormals included, and, for a caller who flushes subnormals, each whose sum of squares lies
 * outside (2^-100, 2^124). There the caller's x87 control word, not MXCSR, sets the precision and
 * rounding, and neither flush setting applies: under both, (0x1p-140, 0x1p-140) gives
 * 0x1.6ap-140, where A11 and A21 give 0. Under a directed rounding mode, the last bit at 32f A24
 * and 64f A53 may depend on the neighbouring elements. */
QZMEL_API StatusCode qzmsHypot_32f_A11(const float* src1, const float* src2, float* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsHypot_32f_A21(const float* src1, const float* src2, float* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsHypot_32f_A24(const float* src1, const float* src2, float* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsHypot_64f_A26(const double* src1, const double* src2, double* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsHypot_64f_A50(const double* src1, const double* src2, double* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsHypot_64f_A53(const double* src1, const double* src2, double* dst,
                                       int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Cube roots and their relatives
 * ---------------------------------------------------------------------------------------------- */

/* The real cube root, negative for a negative argument. No warnings. At 32f A21 the last bit may
 * depend on the neighbouring elements. */
QZMEL_API StatusCode qzmsCbrt_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCbrt_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCbrt_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCbrt_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCbrt_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCbrt_64f_A53(const double* src, double* dst, int32_t len);

/* 1 / cbrt(src). WarnSingularity for a zero, which gives the infinity of its sign. */
QZMEL_API StatusCode qzmsInvCbrt_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsInvCbrt_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsInvCbrt_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsInvCbrt_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsInvCbrt_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsInvCbrt_64f_A53(const double* src, double* dst, int32_t len);

/* |src|^(2/3), the square of the real cube root. No warnings. At 32f A21 the last bit may depend on
 * the neighbouring elements. */
QZMEL_API StatusCode qzmsPow2o3_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPow2o3_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPow2o3_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPow2o3_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsPow2o3_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsPow2o3_64f_A53(const double* src, double* dst, int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Powers
 * ---------------------------------------------------------------------------------------------- */

/* src1 raised to src2. WarnDomain for a finite negative base with a finite exponent that is not an
 * integer (which gives a NaN), and for a zero base with a negative exponent (which gives an
 * infinity). Overflow and underflow give no warning; a negative result that rounds to zero is -0.
 * Every level rounds to nearest, whatever the caller's rounding mode. At 32f A24 the last bit may
 * depend on the neighbouring elements. Under denormals-are-zero, 32f A24 takes a subnormal base not
 * for a zero but for one of magnitude about e^-732: a negative exponent then gives no warning, and
 * a negative base with an exponent that is not an integer gives a NaN and WarnDomain.
 *
 * Near a base of 1 a large exponent shows all of the logarithm's error: where |src1| is within
 * 2^-5 of 1 and |src2| above 1000, 32f A21 reaches 8.285 ulp and 32f A24 3.195 ulp; where src1 is
 * within 2^-8 of 1 and |src2| above 50000, 64f A53 reaches 1.104 ulp. */
QZMEL_API StatusCode qzmsPow_32f_A11(const float* src1, const float* src2, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPow_32f_A21(const float* src1, const float* src2, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPow_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPow_64f_A26(const double* src1, const double* src2, double* dst,
                                     int32_t len);
QZMEL_API StatusCode qzmsPow_64f_A50(const double* src1, const double* src2, double* dst,
                                     int32_t len);
QZMEL_API StatusCode qzmsPow_64f_A53(const double* src1, const double* src2, double* dst,
                                     int32_t len);

/* src raised to one exponent, with the warnings, signs and rounding of Pow. At A11, 1^y and x^0 are
 * only as accurate as any other result. At 32f A21 and A24 the last bit may depend on the
 * neighbouring elements, and under denormals-are-zero a subnormal base is taken as at Pow 32f A24.
 * As for Pow, where |src| is within 2^-5 of 1 and |exponent| above 1000, 32f A24 reaches 3.113 ulp;
 * where src is within 2^-8 of 1 and |exponent| above 50000, 64f A53 reaches 1.160 ulp. */
QZMEL_API StatusCode qzmsPowx_32f_A11(const float* src, float exponent, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPowx_32f_A21(const float* src, float exponent, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPowx_32f_A24(const float* src, float exponent, float* dst, int32_t len);
QZMEL_API StatusCode qzmsPowx_64f_A26(const double* src, double exponent, double* dst, int32_t len);
QZMEL_API StatusCode qzmsPowx_64f_A50(const double* src, double exponent, double* dst, int32_t len);
QZMEL_API StatusCode qzmsPowx_64f_A53(const double* src, double exponent, double* dst, int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Trigonometric functions
 * ---------------------------------------------------------------------------------------------- */

/* Angles are in radians and may be of any size. An element's last bits may depend on its
 * neighbours, for instance on whether one of them is large, in every function here but Sin and Cos
 * at 64f A26 and CIS at 64fc A26. At A11 and A26 a sine or cosine may slightly exceed 1. */

/* The sine. WarnDomain for an infinity. */
QZMEL_API StatusCode qzmsSin_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_64f_A53(const double* src, double* dst, int32_t len);

/* The cosine. WarnDomain for an infinity. */
QZMEL_API StatusCode qzmsCos_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_64f_A53(const double* src, double* dst, int32_t len);

/* The tangent. WarnDomain for an infinity. No result is infinite, however near a pole. At 64f A53 a
 * result whose magnitude is between 0.8 and 1.2 may very rarely be just over 1 ulp off: by up to
 * 1.005 ulp. Every level rounds to nearest, whatever the caller's rounding mode. */
QZMEL_API StatusCode qzmsTan_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_64f_A53(const double* src, double* dst, int32_t len);

/* The sines into dst1, the cosines into dst2. WarnDomain for an infinity. */
QZMEL_API StatusCode qzmsSinCos_32f_A11(const float* src, float* dst1, float* dst2, int32_t len);
QZMEL_API StatusCode qzmsSinCos_32f_A21(const float* src, float* dst1, float* dst2, int32_t len);
QZMEL_API StatusCode qzmsSinCos_32f_A24(const float* src, float* dst1, float* dst2, int32_t len);
QZMEL_API StatusCode qzmsSinCos_64f_A26(const double* src, double* dst1, double* dst2, int32_t len);
QZMEL_API StatusCode qzmsSinCos_64f_A50(const double* src, double* dst1, double* dst2, int32_t len);
QZMEL_API StatusCode qzmsSinCos_64f_A53(const double* src, double* dst1, double* dst2, int32_t len);

/* cos src + i sin src. An infinity gives two NaNs but no warning. Not for use in place: dst must
 * not overlap src at all. */
QZMEL_API StatusCode qzmsCIS_32fc_A11(const float* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsCIS_32fc_A21(const float* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsCIS_32fc_A24(const float* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsCIS_64fc_A26(const double* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsCIS_64fc_A50(const double* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsCIS_64fc_A53(const double* src, Complex64f* dst, int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Inverse trigonometric functions
 * ---------------------------------------------------------------------------------------------- */

/* The arc sine, from -pi/2 to pi/2. WarnDomain for a magnitude above 1. */
QZMEL_API StatusCode qzmsAsin_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_64f_A53(const double* src, double* dst, int32_t len);

/* The arc cosine, from 0 to pi. WarnDomain for a magnitude above 1. */
QZMEL_API StatusCode qzmsAcos_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_64f_A53(const double* src, double* dst, int32_t len);

/* The arc tangent, from -pi/2 to pi/2. No warnings. */
QZMEL_API StatusCode qzmsAtan_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_64f_A53(const double* src, double* dst, int32_t len);

/* The angle of the point (src2, src1), from -pi to pi, with the sign of src1. No warnings. At 32f
 * A11 the last bits may depend on the neighbouring elements. At 64f A53 a result below 2^-1018 in
 * magnitude has low parts rounded to the subnormal grid, and is off by up to 1.423 ulp. */
QZMEL_API StatusCode qzmsAtan2_32f_A11(const float* src1, const float* src2, float* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsAtan2_32f_A21(const float* src1, const float* src2, float* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsAtan2_32f_A24(const float* src1, const float* src2, float* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsAtan2_64f_A26(const double* src1, const double* src2, double* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsAtan2_64f_A50(const double* src1, const double* src2, double* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsAtan2_64f_A53(const double* src1, const double* src2, double* dst,
                                       int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Hyperbolic functions and their inverses
 * ---------------------------------------------------------------------------------------------- */

/* The hyperbolic sine. WarnOverflow for a finite argument whose result is infinite. At 64f A53 the
 * last bit may depend on the neighbouring elements: where |src| is from 0.0054 to 0.0271 and the
 * other element of its pair is larger, the result is off by up to 1.516 ulp. */
QZMEL_API StatusCode qzmsSinh_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_64f_A53(const double* src, double* dst, int32_t len);

/* The hyperbolic cosine. WarnOverflow for a finite argument whose result is infinite. */
QZMEL_API StatusCode qzmsCosh_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_64f_A53(const double* src, double* dst, int32_t len);

/* The hyperbolic tangent. No warnings. */
QZMEL_API StatusCode qzmsTanh_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse hyperbolic sine. No warnings. At 32f A11, on some processors, the result for
 * 2^64 - 2^40 or its negative may depend on the neighbouring elements. */
QZMEL_API StatusCode qzmsAsinh_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse hyperbolic cosine. WarnDomain for an argument below 1. */
QZMEL_API StatusCode qzmsAcosh_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse hyperbolic tangent. WarnSingularity for -1 and 1, which give infinities; WarnDomain
 * beyond them. Except at A53, WarnSingularity prevails over a later WarnDomain in the same block of
 * 8 floats or 4 doubles. At 64f A53 the last bit may depend on the neighbouring elements. */
QZMEL_API StatusCode qzmsAtanh_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_64f_A53(const double* src, double* dst, int32_t len);

/* ----------------------------------------------------------------------------------------------
 * The error function, the normal distribution and their inverses
 * ---------------------------------------------------------------------------------------------- */

/* The error function: 2 / sqrt(pi) times the integral of exp(-t^2) from 0 to src. No warnings. At
 * A26, -0 gives +0. */
QZMEL_API StatusCode qzmsErf_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErf_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErf_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErf_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsErf_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsErf_64f_A53(const double* src, double* dst, int32_t len);

/* 1 - erf(src), accurate also where it is tiny. WarnUnderflow for a finite argument whose result is
 * below the smallest normal number; at A53 only if the result is 0. At A11 a zero gives only about
 * 1. */
QZMEL_API StatusCode qzmsErfc_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErfc_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErfc_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErfc_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsErfc_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsErfc_64f_A53(const double* src, double* dst, int32_t len);

/* The standard normal distribution function. WarnUnderflow for a finite argument whose true result
 * rounds to 0. */
QZMEL_API StatusCode qzmsCdfNorm_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNorm_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNorm_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNorm_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNorm_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNorm_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse of Erf. WarnSingularity for -1 and 1, which give infinities; WarnDomain beyond
 * them. */
QZMEL_API StatusCode qzmsErfInv_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErfInv_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErfInv_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErfInv_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsErfInv_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsErfInv_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse of Erfc. WarnSingularity for 0 and 2, which give infinities; WarnDomain beyond
 * them. */
QZMEL_API StatusCode qzmsErfcInv_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErfcInv_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErfcInv_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsErfcInv_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsErfcInv_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsErfcInv_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse of CdfNorm. WarnSingularity for 0 and 1, which give infinities; WarnDomain beyond
 * them. */
QZMEL_API StatusCode qzmsCdfNormInv_32f_A11(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNormInv_32f_A21(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNormInv_32f_A24(const float* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNormInv_64f_A26(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNormInv_64f_A50(const double* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsCdfNormInv_64f_A53(const double* src, double* dst, int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Complex arithmetic
 * ---------------------------------------------------------------------------------------------- */

/* The modulus, without overflow or underflow on the way. No warnings. */
QZMEL_API StatusCode qzmsAbs_32fc_A11(const Complex32f* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAbs_32fc_A21(const Complex32f* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAbs_32fc_A24(const Complex32f* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsAbs_64fc_A26(const Complex64f* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAbs_64fc_A50(const Complex64f* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsAbs_64fc_A53(const Complex64f* src, double* dst, int32_t len);

/* The argument, from -pi to pi, with the sign of the imaginary part. No warnings. At 64fc A53 a
 * result below 2^-1018 in magnitude has low parts rounded to the subnormal grid, and is off by up
 * to 1.433 ulp. */
QZMEL_API StatusCode qzmsArg_32fc_A11(const Complex32f* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsArg_32fc_A21(const Complex32f* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsArg_32fc_A24(const Complex32f* src, float* dst, int32_t len);
QZMEL_API StatusCode qzmsArg_64fc_A26(const Complex64f* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsArg_64fc_A50(const Complex64f* src, double* dst, int32_t len);
QZMEL_API StatusCode qzmsArg_64fc_A53(const Complex64f* src, double* dst, int32_t len);

/* The conjugate. Only the sign bit of the imaginary part changes. No warnings. */
QZMEL_API StatusCode qzmsConj_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsConj_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* src1 + src2 and src1 - src2, each part correctly rounded; of two NaNs in a part, src1's comes
 * out. WarnOverflow for an infinite part in the result when no argument part is infinite. */
QZMEL_API StatusCode qzmsAdd_32fc_A24(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAdd_64fc_A53(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsSub_32fc_A24(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSub_64fc_A53(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);

/* src1 * src2, and src1 times the conjugate of src2. The two higher levels are accurate in each
 * part, follow C99 Annex G for infinities, and give WarnOverflow when finite arguments overflow. On
 * 64fc they take a subnormal part for a zero of its sign under flush-to-zero as under
 * denormals-are-zero.
 *
 * A11 and A26 are the plain formula and never warn. Their error is small against the modulus of the
 * result, and only while |src1| |src2| lies between 2^-125 and 2^125 (32fc) or between 2^-1021 and
 * 2^1021 (64fc), and, when subnormals are flushed, above 2^-110 or 2^-990. Mul 32fc A11 orders its
 * operands in two ways, which give the same values but may hand on different NaNs: which one a NaN
 * part is depends on the alignment of src2 and dst and on the element's place in the array. */
QZMEL_API StatusCode qzmsMul_32fc_A11(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsMul_32fc_A21(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsMul_32fc_A24(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsMul_64fc_A26(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsMul_64fc_A50(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsMul_64fc_A53(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsMulByConj_32fc_A11(const Complex32f* src1, const Complex32f* src2,
                                            Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsMulByConj_32fc_A21(const Complex32f* src1, const Complex32f* src2,
                                            Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsMulByConj_32fc_A24(const Complex32f* src1, const Complex32f* src2,
                                            Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsMulByConj_64fc_A26(const Complex64f* src1, const Complex64f* src2,
                                            Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsMulByConj_64fc_A50(const Complex64f* src1, const Complex64f* src2,
                                            Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsMulByConj_64fc_A53(const Complex64f* src1, const Complex64f* src2,
                                            Complex64f* dst, int32_t len);

/* src1 / src2. The two higher levels are accurate in each part and follow C99 Annex G for
 * infinities and zero divisors. On 64fc their error nears 3 ulp where the divisor's larger part is
 * between 2^508 and 2^511 (2.838 ulp measured), and their last bit may depend on the neighbouring
 * element. They give
 * WarnOverflow for an infinite part in the result when all four argument parts are finite and, on
 * 64fc, nonzero. A zero divisor gives no warning.
 *
 * A11 and A26 are the plain formula and never warn. Their error is small against the modulus of the
 * result, and only while |src1| |src2| and |src2|^2 lie between 2^-125 and 2^125 (32fc) or between
 * 2^-1021 and 2^1021 (64fc), and, when subnormals are flushed, above 2^-110 or 2^-990. */
QZMEL_API StatusCode qzmsDiv_32fc_A11(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsDiv_32fc_A21(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsDiv_32fc_A24(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsDiv_64fc_A26(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsDiv_64fc_A50(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsDiv_64fc_A53(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Complex exponential, logarithms, square root and powers
 * ---------------------------------------------------------------------------------------------- */

/* e^src. WarnOverflow for an infinite part in the result when both parts of the argument are finite
 * and nonzero. Underflow gives no warning. At 64fc A26 and A50 the last bit may depend on the
 * neighbouring elements: on whether an imaginary part among them is large. */
QZMEL_API StatusCode qzmsExp_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsExp_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The principal natural logarithm, with its cut along the negative real axis: the imaginary part
 * runs from -pi to pi and has the sign of the argument's. A zero gives a real part of -infinity and
 * no warning. On 64fc, where |src| is within 2^-69 of 1, the real part has an absolute error of
 * up to 2^-130, not a relative one. */
QZMEL_API StatusCode qzmsLn_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsLn_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The principal decimal logarithm, with its cut along the negative real axis. A zero gives a real
 * part of -infinity and no warning. The three levels give the same results. On 64fc, where |src| is
 * within 2^-69 of 1, the real part has an absolute error of up to 2^-130, not a relative one. */
QZMEL_API StatusCode qzmsLog10_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsLog10_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The principal square root, with its cut along the negative real axis: the real part is never
 * negative, and the imaginary part has the sign of the argument's. No warnings. */
QZMEL_API StatusCode qzmsSqrt_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsSqrt_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* src1 raised to src2, as exp(src2 * ln(src1)), whose special values it has: 0 raised to 0 is a
 * NaN. The error is small against the modulus of the result, not in each part, and grows with the
 * size of src2 * ln(src1): on 64fc it reaches 1.628 ulp where that is from 64 to 1024 in magnitude,
 * and beyond grows by about 1 ulp for every 1000; on 32fc, beyond 2^28, by about 1 ulp for every
 * 2^39. WarnOverflow for an infinite part in the result when all four argument parts are finite and
 * nonzero. The three levels give the same results. */
QZMEL_API StatusCode qzmsPow_32fc_A11(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsPow_32fc_A21(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsPow_32fc_A24(const Complex32f* src1, const Complex32f* src2,
                                      Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsPow_64fc_A26(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsPow_64fc_A50(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsPow_64fc_A53(const Complex64f* src1, const Complex64f* src2,
                                      Complex64f* dst, int32_t len);

/* src raised to one exponent, as by Pow and with its warning, and with its error: on 64fc up to
 * 1.628 ulp where |exponent * ln(src)| is from 64 to 1024. */
QZMEL_API StatusCode qzmsPowx_32fc_A11(const Complex32f* src, Complex32f exponent, Complex32f* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsPowx_32fc_A21(const Complex32f* src, Complex32f exponent, Complex32f* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsPowx_32fc_A24(const Complex32f* src, Complex32f exponent, Complex32f* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsPowx_64fc_A26(const Complex64f* src, Complex64f exponent, Complex64f* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsPowx_64fc_A50(const Complex64f* src, Complex64f exponent, Complex64f* dst,
                                       int32_t len);
QZMEL_API StatusCode qzmsPowx_64fc_A53(const Complex64f* src, Complex64f exponent, Complex64f* dst,
                                       int32_t len);

/* ----------------------------------------------------------------------------------------------
 * Complex trigonometric and hyperbolic functions and their inverses
 * ---------------------------------------------------------------------------------------------- */

/* For each of these functions the three levels give the same results. On a branch cut, the sign of
 * the zero part tells which side is meant. */

/* The sine. WarnOverflow for an infinite part in the result when both parts of the argument are
 * finite and nonzero. */
QZMEL_API StatusCode qzmsSin_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsSin_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The cosine. WarnOverflow as for Sin. */
QZMEL_API StatusCode qzmsCos_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsCos_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The tangent. No warnings. */
QZMEL_API StatusCode qzmsTan_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsTan_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The arc sine, with its real part from -pi/2 to pi/2 and cuts along the real axis outside [-1, 1].
 * No warnings. */
QZMEL_API StatusCode qzmsAsin_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsin_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The arc cosine, with its real part from 0 to pi and cuts along the real axis outside [-1, 1]. No
 * warnings. */
QZMEL_API StatusCode qzmsAcos_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcos_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The arc tangent, with its real part from -pi/2 to pi/2 and cuts along the imaginary axis outside
 * [-i, i]. The poles i and -i give an infinite part and no warning. */
QZMEL_API StatusCode qzmsAtan_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtan_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The hyperbolic sine. WarnOverflow as for Sin. */
QZMEL_API StatusCode qzmsSinh_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsSinh_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The hyperbolic cosine. WarnOverflow as for Sin. */
QZMEL_API StatusCode qzmsCosh_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsCosh_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The hyperbolic tangent. No warnings. */
QZMEL_API StatusCode qzmsTanh_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsTanh_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The inverse hyperbolic sine, with its imaginary part from -pi/2 to pi/2 and cuts along the
 * imaginary axis outside [-i, i]. No warnings. */
QZMEL_API StatusCode qzmsAsinh_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAsinh_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The inverse hyperbolic cosine, with a real part that is not negative, its imaginary part from -pi
 * to pi and its cut along the real axis below 1. No warnings. */
QZMEL_API StatusCode qzmsAcosh_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAcosh_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

/* The inverse hyperbolic tangent, with its imaginary part from -pi/2 to pi/2 and cuts along the
 * real axis outside [-1, 1]. The poles 1 and -1 give an infinite part and no warning. */
QZMEL_API StatusCode qzmsAtanh_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len);
QZMEL_API StatusCode qzmsAtanh_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len);

#ifdef __cplusplus
}
#endif

#endif /* QZMEL_H */
