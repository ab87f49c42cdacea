// What the three inverse functions share. Each is a distance d from the centre of its domain times
// a multiple of erfinv(1 - w) / (1 - w), where w = 1 - |d| is the distance from the nearer end.
// That quotient is smooth in ln w, so the leading bits of w pick a slice with a polynomial of its
// own.
//
// The evaluators take a folded argument, which has
//
//   w, d            the two distances, rounded; w must lie in the table, or be 1
//   exactOffset(g)  the offset of the unrounded w, given that of w
//   restOfD(head)   the unrounded d less its head
#pragma once

#include "numeric/double_double.h"
#include "numeric/memory.h"
#include "numeric/polynomial.h"
#include "special/inverse32f_tables.h"
#include "special/inverse64f_tables.h"

namespace qzm {

// One of the 2^sliceBits slices of an octave. Rows count downward from that of w = 1.
template <int sliceBits, class V>
struct InverseSlice {
    BitsOf<V> row;
    V offset;  // of w's significand from the middle of the slice

    explicit InverseSlice(V w) {
        using T = LaneOf<V>;
        constexpr int shift = Format<T>::fractionBits - sliceBits;
        constexpr auto one = bitsOf(T{1}), withinSlice = Format<T>::fractionMask >> sliceBits;
        row = (one >> shift) - (bitsOf(w) >> shift);
        offset = fromBits((bitsOf(w) & withinSlice) | one) - (1 + T{0.5} / (1 << sliceBits));
    }
};

template <const auto& rows, int sliceBits>
struct PlainSlices {
    template <class Folded>
    static auto evaluate(const Folded& x) {
        const InverseSlice<sliceBits, decltype(x.w)> slice(x.w);
        return horner(slice.offset, coefficientsAt(rows, slice.row)) * x.d;
    }
};

template <const auto& rows>
using SlicesA11 = PlainSlices<rows, 4>;
template <const auto& rows>
using SlicesA21 = PlainSlices<rows, 3>;
template <const auto& rows>
using SlicesA26 = PlainSlices<rows, 4>;
template <const auto& rows>
using SlicesA50 = PlainSlices<rows, 2>;

// The high levels cut the linear term, the polynomial's value and d into heads of half the
// precision, whose products are exact. Only the last sum rounds noticeably.
template <int headBits, class V, class Folded>
V timesDistance(V head, V rest, const Folded& x) {
    const V dHead = leadingBits<headBits>(x.d);
    return head * dHead + (head * x.restOfD(dHead) + rest * x.d);
}

template <const auto& rows>
struct SlicesA24 {
    template <class Folded>
    static Float4 evaluate(const Folded& x) {
        const InverseSlice<3, Float4> slice(x.w);
        const auto c = coefficientsAt(rows, slice.row);
        const Float4 c0Head = c[0], c1Head = c[1];
        const Float4 g = x.exactOffset(slice.offset), gHead = leadingBits<12>(slice.offset);

        const Float4 linear = c1Head * gHead, small = horner<2>(g, c) + c1Head * (g - gHead);
        const Float4 head = leadingBits<12>((small + linear) + c0Head);
        return timesDistance<12>(head, ((c0Head - head) + linear) + small, x);
    }
};

template <const auto& rows>
struct SlicesA53 {
    template <class Folded>
    static auto evaluate(const Folded& x) {
        using V = decltype(x.w);
        const InverseSlice<2, V> slice(x.w);
        const auto c = coefficientsAt(rows, slice.row);
        const V c0Head = c[0], c1Head = c[1];
        const V g = x.exactOffset(slice.offset), gHead = leadingBits<26>(slice.offset);

        const V linear = c1Head * gHead;
        const V head = leadingBits<26>(c0Head + linear);
        const V rest = (((c0Head - head) + linear) + c1Head * (g - gHead)) + horner<2>(g, c);
        return timesDistance<26>(head, rest, x);
    }
};

}  // namespace qzm
