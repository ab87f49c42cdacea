// What a function is compared with: MPFR or MPC for the truth, and the C library for speed. Each
// family's *_references.cpp defines its References, which register themselves.
#pragma once

#include <mpc.h>
#include <mpfr.h>

#include <cmath>
#include <complex>
#include <utility>

#include "support/errors.h"

namespace qzm::test {

// An MPFR number for the length of a scope.
class Real {
public:
    static constexpr mpfr_prec_t defaultPrecision = 96;

    explicit Real(long double value = 0, mpfr_prec_t precision = defaultPrecision) {
        mpfr_init2(number_, precision);
        mpfr_set_ld(number_, value, MPFR_RNDN);
    }
    Real(const Real&) = delete;
    ~Real() { mpfr_clear(number_); }

    operator mpfr_ptr() { return number_; }
    mpfr_ptr operator->() { return number_; }  // for the macros of mpfr.h
    long double value() const { return mpfr_get_ld(number_, MPFR_RNDN); }

private:
    mpfr_t number_;
};

// The signatures of MPFR's and MPC's functions tell the shapes apart.
using RealOfOne = int(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using RealOfTwo = int(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using TwoRealsOfOne = int(mpfr_ptr, mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using ComplexOfReal = int(mpc_ptr, mpfr_srcptr, mpc_rnd_t);
using RealOfComplex = int(mpfr_ptr, mpc_srcptr, mpfr_rnd_t);
using ComplexOfOne = int(mpc_ptr, mpc_srcptr, mpc_rnd_t);
using ComplexOfTwo = int(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t);

Exact exactly(RealOfOne* f, const Point& point);
Exact exactly(RealOfTwo* f, const Point& point);
Exact exactly(TwoRealsOfOne* f, const Point& point);
Exact exactly(ComplexOfReal* f, const Point& point);
Exact exactly(RealOfComplex* f, const Point& point);
Exact exactly(ComplexOfOne* f, const Point& point);
Exact exactly(ComplexOfTwo* f, const Point& point);

// In place of a screen: every argument goes to MPFR or MPC.
inline constexpr std::nullptr_t unscreened = nullptr;

class Reference {
public:
    // `plain` is the function as a user of the C library would write it, generic over the type. A
    // loop over it is the benchmark's baseline. One precision up it also screens the results, so
    // that only the candidates for the worst error cost a call of `truth`; where it is too poor for
    // that, pass another formula as `screen`, or `unscreened`.
    template <class Truth, class Plain, class Screen>
    Reference(std::string functionName, Truth* truth, Plain plain, [[maybe_unused]] Screen screen)
        : name(std::move(functionName)),
          isComplex(takesComplex<Truth> || std::is_same_v<Truth, ComplexOfReal>),
          exact([truth](const Point& point) { return exactly(truth, point); }),
          loop32(loopOver<Truth, float>(plain)),
          loop64(loopOver<Truth, double>(plain)) {
        if constexpr (!std::is_null_pointer_v<Screen>) {
            screen32 = screenBy<Truth, double>(screen);
            screen64 = screenBy<Truth, long double>(screen);
            if constexpr (!takesComplex<Truth> && !takesTwo<Truth>) {
                screenLoop = loopOver<Truth, double>(screen);
            }
        }
        enrol();
    }

    template <class Truth, class Plain>
    Reference(std::string functionName, Truth* truth, Plain plain)
        : Reference(std::move(functionName), truth, plain, plain) {}

    Reference(const Reference&) = delete;

    static const Reference& of(const Function& function);

    std::string name;
    bool isComplex;
    std::function<Exact(const Point&)> exact, screen32, screen64;
    std::function<void(const Arrays&, bool scalarExponent)> loop32, loop64;
    // screen32 over arrays of doubles, for the functions of one real argument.
    std::function<void(const Arrays&, bool scalarExponent)> screenLoop;

private:
    template <class Truth>
    static constexpr bool takesComplex =
        std::is_same_v<Truth, RealOfComplex> || std::is_same_v<Truth, ComplexOfOne> ||
        std::is_same_v<Truth, ComplexOfTwo>;
    template <class Truth>
    static constexpr bool takesTwo =
        std::is_same_v<Truth, RealOfTwo> || std::is_same_v<Truth, ComplexOfTwo>;

    template <class Truth, class T>
    using Argument = std::conditional_t<takesComplex<Truth>, std::complex<T>, T>;

    template <class Truth, class T, class F>
    static auto screenBy(F f) {
        return [f](const Point& point) -> Exact {
            const auto argument = [&](int k) -> Argument<Truth, T> {
                if constexpr (takesComplex<Truth>) {
                    return {point[2 * k], point[2 * k + 1]};
                } else {
                    return point[k];
                }
            };
            if constexpr (takesTwo<Truth>) {
                const auto y = f(argument(0), argument(1));
                return {std::real(y), std::imag(y)};
            } else if constexpr (std::is_same_v<Truth, TwoRealsOfOne>) {
                const auto [first, second] = f(argument(0));
                return {first, second};
            } else {
                const auto y = f(argument(0));
                return {std::real(y), std::imag(y)};
            }
        };
    }

    template <class Truth, class T, class F>
    static auto loopOver(F f) {
        using In = Argument<Truth, T>;
        return [f](const Arrays& arrays, [[maybe_unused]] bool scalarExponent) {
            const auto* x = static_cast<const In*>(arrays.src1);
            const int32_t len = arrays.len;
            if constexpr (takesTwo<Truth>) {
                const auto* y = static_cast<const In*>(arrays.src2);
                auto* dst = static_cast<In*>(arrays.dst1);
                if (scalarExponent) {
                    const In exponent = *y;
                    for (int32_t i = 0; i < len; ++i) dst[i] = f(x[i], exponent);
                } else {
                    for (int32_t i = 0; i < len; ++i) dst[i] = f(x[i], y[i]);
                }
            } else if constexpr (std::is_same_v<Truth, TwoRealsOfOne>) {
                auto *dst1 = static_cast<T*>(arrays.dst1), *dst2 = static_cast<T*>(arrays.dst2);
                for (int32_t i = 0; i < len; ++i) std::tie(dst1[i], dst2[i]) = f(x[i]);
            } else {
                using Out = decltype(f(*x));
                static_assert(std::is_same_v<Out, T> || std::is_same_v<Out, std::complex<T>>,
                              "the plain formula must keep its argument's precision");
                auto* dst = static_cast<Out*>(arrays.dst1);
                for (int32_t i = 0; i < len; ++i) dst[i] = f(x[i]);
            }
        };
    }

    void enrol() const;
};

}  // namespace qzm::test
