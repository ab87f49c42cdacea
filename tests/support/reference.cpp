/*
 * Computes true values with MPFR and MPC and finds the reference that belongs to a function. Each
 * overload of `exactly` fits one signature: it converts the point's parts, calls the library at 96
 * bits and rounds the outcome to long double. References enter themselves in a shared map when
 * they are constructed, so a lookup succeeds only after that.
 */
#include "support/reference.h"

#include <map>
#include <stdexcept>

namespace qzm::test {
namespace {

// Owns its number, which is cleared once at the end of the scope; a copy would clear the same
// memory again.
class ComplexNumber {
public:
    explicit ComplexNumber(double re = 0, double im = 0) {
        mpc_init2(number_, Real::defaultPrecision);
        mpc_set_d_d(number_, re, im, MPC_RNDNN);
    }
    ComplexNumber(const ComplexNumber&) = delete;
    ~ComplexNumber() { mpc_clear(number_); }

    operator mpc_ptr() { return number_; }
    Exact value() const {
        return {mpfr_get_ld(mpc_realref(number_), MPFR_RNDN),
                mpfr_get_ld(mpc_imagref(number_), MPFR_RNDN)};
    }

private:
    mpc_t number_;
};

auto& references() {
    // Created at the first call, so that References which are global objects of other source files
    // can enrol in whatever order they are initialized.
    static std::map<std::pair<std::string, bool>, const Reference*> all;
    return all;
}

}  // namespace

Exact exactly(RealOfOne* f, const Point& point) {
    Real y;
    f(y, Real(point[0]), MPFR_RNDN);
    // The second element becomes zero, so the modulus of a real result is its absolute value.
    return {y.value()};
}

Exact exactly(RealOfTwo* f, const Point& point) {
    Real y;
    f(y, Real(point[0]), Real(point[1]), MPFR_RNDN);
    return {y.value()};
}

Exact exactly(TwoRealsOfOne* f, const Point& point) {
    Real first, second;
    f(first, second, Real(point[0]), MPFR_RNDN);
    return {first.value(), second.value()};
}

Exact exactly(ComplexOfReal* f, const Point& point) {
    ComplexNumber w;
    f(w, Real(point[0]), MPC_RNDNN);
    return w.value();
}

Exact exactly(RealOfComplex* f, const Point& point) {
    Real y;
    f(y, ComplexNumber(point[0], point[1]), MPFR_RNDN);
    return {y.value()};
}

Exact exactly(ComplexOfOne* f, const Point& point) {
    ComplexNumber w;
    f(w, ComplexNumber(point[0], point[1]), MPC_RNDNN);
    return w.value();
}

Exact exactly(ComplexOfTwo* f, const Point& point) {
    ComplexNumber w;
    // A point holds the operands one after the other, each as its real and then its imaginary
    // part.
    f(w, ComplexNumber(point[0], point[1]), ComplexNumber(point[2], point[3]), MPC_RNDNN);
    return w.value();
}

// The map keeps the address, so the Reference must stay alive and in place. A second one with the
// same key would replace the first.
void Reference::enrol() const { references()[{name, isComplex}] = this; }

const Reference& Reference::of(const Function& function) {
    // The flag is part of the key because a real and a complex function may share a name.
    const auto found = references().find({function.name, function.type.ends_with('c')});
    if (found == references().end())
        throw std::logic_error("no reference for " + function.record());
    return *found->second;
}

}  // namespace qzm::test
