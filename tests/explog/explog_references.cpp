#include "support/reference.h"

namespace qzm::test {
namespace {

const Reference references[]{
    {"Exp", mpfr_exp, [](auto x) { return std::exp(x); }},
};

}  // namespace
}  // namespace qzm::test
