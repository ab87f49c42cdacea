// The slices of the inverse functions' double tables, and the places in each where a fit is
// weakest. u is the distance from an end of the domain (1 - |x|, y or 2 - y, 2p or 2 - 2p); its
// octaves from 1/2 down to 2^-53 are cut into 16 slices each, which are the slices of the fast
// level and hold those of the others, 4 to an octave, with their centres on the edges of these.
#pragma once

#include <algorithm>
#include <cmath>

namespace qzm::test {

inline constexpr int slicesPerOctave = 16, octaves = 53;
inline constexpr int sliceCount = slicesPerOctave * octaves;
// Both edges and the centre, where the rounding of c0 tells most, and beside each of them.
inline constexpr int markedPlaces = 7;

// A place in slice k, counted downward from 1. Below markedPlaces, `mark` picks an edge or the
// centre, or a point beside one of them at a distance from the slice's width down to its last
// place, on a logarithmic scale by `fraction`; above, the point is `fraction` of the way across.
inline double placeInSlice(int k, int mark, double fraction) {
    const int octave = k / slicesPerOctave, step = slicesPerOctave - 1 - k % slicesPerOctave;
    const double width = std::ldexp(1.0 / slicesPerOctave, -1 - octave);
    const double low = step * width + std::ldexp(1, -1 - octave), centre = low + width / 2;
    const double last = std::nextafter(low + width, 0);
    const double beside = std::ldexp(width / 2, -static_cast<int>(48 * fraction));
    switch (mark) {
        case 0:
            return low;
        case 1:
            return centre;
        case 2:
            return last;
        case 3:
            return std::max(low + beside, std::nextafter(low, 1));
        case 4:
            return std::min(centre - beside, std::nextafter(centre, 0));
        case 5:
            return std::max(centre + beside, std::nextafter(centre, 1));
        case 6:
            return std::min(last - beside, std::nextafter(last, 0));
        default:
            return low + width * fraction;
    }
}

}  // namespace qzm::test
