// Arguments for Hypot and the complex modulus.
#pragma once

#include <cmath>

#include "support/sampling.h"

namespace qzm::test {

// Two legs of this hypotenuse, in either order, from equal to too far apart for the shorter to
// count.
inline Point legsOf(double hypotenuse, Random& random) {
    const double span = random.unit() < 0.7 ? 8 : 32;
    const double ratio = std::exp2(-random.between(0, span));
    const double longer = random.sign() * hypotenuse / std::sqrt(1 + ratio * ratio);
    const double shorter = random.sign() * longer * ratio;
    return random.sign() > 0 ? Point{longer, shorter} : Point{shorter, longer};
}

inline std::vector<Sampler> legSamplers() {
    return {
        {anyFinite(), anyFinite()},
        +[](Random& random) { return legsOf(anyFinite()(random), random); },
        +[](Random& random) { return legsOf(anyBetween(0x1p-35, 0x1p35)(random), random); },
        // Where the sum of squares leaves a fast range or the format, and where the result does.
        +[](Random& random) {
            static const Draw single = around({0x1p-126, 0x1p-63, 0x1p-62, 0x1p-50, 9.6526e-11,
                                               9.6038e9, 0x1p62, 0x1p63, 0x1p64, 0x1.ff8p127});
            static const Draw wide = around({0x1p-1022, 0x1p-998, 0x1p-511, 0x1p-480, 8.2318e-11,
                                             0x1p33, 0x1p510, 0x1p512, 0x1.ff8p1023});
            return legsOf((random.isSingle() ? single : wide)(random), random);
        },
    };
}

}  // namespace qzm::test
