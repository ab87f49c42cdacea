// What every export promises about the caller's floating-point state.

#include "support/for_each_export.h"

namespace qzm::test {
namespace {

// The six exception flags are bits 0 to 5 of MXCSR, and their masks are bits 7 to 12 in the same
// order.
constexpr uint32_t inexactFlag = 0x0020, allFlags = 0x003F, allMasks = 0x1F80;
constexpr uint32_t divideByZeroMask = 0x0200;

class StateAround : public ExportTest {
protected:
    void expectPromiseKept(Environment entry, std::span<const Point> points) {
        const Buffers buffers(shape, points);
        // Bit 0 of the x87 control word masks the invalid exception.
        const bool x87IsMasked = (entry.x87Control & 1) != 0;
        const Exit exit = callUnder(entry, subject.callable, buffers.arrays, x87IsMasked);
        SCOPED_TRACE(testing::Message() << "MXCSR " << std::hex << entry.mxcsr);

        const bool masked = (entry.mxcsr & allMasks) == allMasks;
        // In these cases MXCSR must come back bit for bit, flags included, so even inexact may not
        // be added.
        if (subject.has(SetRounding) || (subject.has(MaskAll) && !masked)) {
            EXPECT_EQ(exit.environment.mxcsr, entry.mxcsr);
        } else {
            // Otherwise inexact may rise, an inexact flag already up must stay, and the other five
            // flags must be down on return. From 0x1F80 both 0x1F80 and 0x1FA0 pass; from 0x1FBF
            // only 0x1FA0 does.
            const uint32_t mayRise = inexactFlag & ~entry.mxcsr;
            EXPECT_EQ(exit.environment.mxcsr & ~mayRise, entry.mxcsr & (~allFlags | inexactFlag));
        }
        EXPECT_EQ(exit.environment.x87Control, entry.x87Control);
        // The mask covers the exception flags, the stack top and the busy bit, but leaves out the
        // four condition codes, which a kernel may change.
        EXPECT_EQ(exit.x87Status & 0xB8FF, 0) << "x87 flags are set, or its stack is not empty";
    }

    void expectNoEffectOnResults(Environment environment) {
        for (uint64_t seed = 0; seed < 4; ++seed) {
            const std::vector<Point> points = mixedArguments(subject, 150, seed);
            ASSERT_TRUE(agree(subject, points, evaluate(subject.callable, points, environment),
                              evaluate(subject.callable, points)))
                << std::hex << environment.mxcsr << ", x87 " << environment.x87Control;
        }
    }
};

TEST_P(StateAround, TheGuardKeepsItsPatternsPromise) {
    // The promise checked above depends on this mark, so an export must have exactly one of the
    // three.
    ASSERT_EQ(subject.has(MaskAll) + subject.has(SetRounding) + subject.has(FlagsOnly), 1);
    const std::vector<Point> everyday = subject.function->everyday(39);
    uint64_t seed = 0;
    for (const Environment mode :
         {Environment{}, downward, upward, towardZero, flushToZero, denormalsAreZero, flushBoth}) {
        for (const uint32_t flags : {0u, allFlags}) {
            const std::vector<Point> hard = mixedArguments(subject, 39, seed++);
            const uint32_t mxcsr = mode.mxcsr | flags;
            expectPromiseKept({mxcsr, 0x037F}, hard);
            // With one exception unmasked, a MaskAll export falls under the strict rule of an
            // unchanged MXCSR. FlagsOnly exports take part too, hence the everyday arguments.
            expectPromiseKept({mxcsr & ~divideByZeroMask, 0x027F}, everyday);
            // A FlagsOnly kernel may trap where the caller asks for that; no other may.
            if (!subject.has(FlagsOnly)) expectPromiseKept({mxcsr & ~allMasks, 0x027F}, hard);
        }
    }
}

TEST_P(StateAround, SettingsThatTheKernelOverridesChangeNoResult) {
    // Where a kernel computes as the caller's x87 unit does, its precision rounds some results.
    if (!subject.has(X87AsCaller)) {
        // The two words set the x87 precision to 53 and to 24 bits, with all exceptions masked.
        expectNoEffectOnResults({.x87Control = 0x027F});
        expectNoEffectOnResults({.x87Control = 0x007F});
    }
    // Zero unmasks every SSE exception and rounds to nearest, so a kernel that let one through
    // would trap.
    if (!subject.has(FlagsOnly)) expectNoEffectOnResults({.mxcsr = 0});
    if (subject.has(Nearest) || subject.has(SetRounding)) {
        for (const Environment mode : {downward, upward, towardZero}) expectNoEffectOnResults(mode);
    }
    if (subject.has(X87Extended)) {
        const Environment trappingAndTruncating{.x87Control = 0x0C40};
        expectNoEffectOnResults(trappingAndTruncating);
        // Agreeing results do not show that the caller's control word is restored, so that is
        // checked separately under the same word.
        expectPromiseKept(trappingAndTruncating, mixedArguments(subject, 39, 0));
    }
}

FOR_EACH_EXPORT(StateAround);

}  // namespace
}  // namespace qzm::test
