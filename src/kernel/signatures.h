// The shapes of the array functions, as function types over the element type.
#pragma once

#include "qzmel.h"

namespace qzm {

template <class T>
using OneSource = StatusCode(const T* src, T* dst, int32_t len);
template <class T>
using TwoSources = StatusCode(const T* src1, const T* src2, T* dst, int32_t len);
template <class T>
using ScalarExponent = StatusCode(const T* src, T exponent, T* dst, int32_t len);
template <class T>
using TwoResults = StatusCode(const T* src, T* dst1, T* dst2, int32_t len);
template <class C>
using ComplexToReal = StatusCode(const C* src, decltype(C::re)* dst, int32_t len);
template <class C>
using RealToComplex = StatusCode(const decltype(C::re)* src, C* dst, int32_t len);

}  // namespace qzm
