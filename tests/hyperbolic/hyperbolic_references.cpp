#include "support/reference.h"

namespace qzm::test {
namespace {

const Reference references[]{
    {"Sinh", mpfr_sinh, [](auto x) { return std::sinh(x); }},
    {"Cosh", mpfr_cosh, [](auto x) { return std::cosh(x); }},
    {"Tanh", mpfr_tanh, [](auto x) { return std::tanh(x); }},
    {"Asinh", mpfr_asinh, [](auto x) { return std::asinh(x); }},
    {"Acosh", mpfr_acosh, [](auto x) { return std::acosh(x); }},
    {"Atanh", mpfr_atanh, [](auto x) { return std::atanh(x); }},
};

}  // namespace
}  // namespace qzm::test
