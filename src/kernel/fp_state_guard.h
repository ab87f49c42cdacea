// The floating-point environment that a kernel sets up after its checks and undoes at its exit.
#pragma once

#include <cstdint>

namespace qzm {

enum class Guard {
    MaskAll,      // no exception traps; the kernel's own flags do not show afterwards
    SetRounding,  // as MaskAll in a fixed rounding mode; MXCSR comes back exactly as it was
    FlagsOnly,    // the caller's exception masks apply; the flags are cleared at exit
};

// The values are MXCSR's rounding field. The directed modes go with SetRounding. Nearest, with the
// other patterns, is for kernels whose shifters would pick the wrong table row in any other mode.
enum class Rounding : uint32_t {
    Nearest = 0x0000,
    Downward = 0x2000,
    Upward = 0x4000,
    TowardZero = 0x6000,
    Callers = 0xFFFF,
};

// Whether flush-to-zero or denormals-are-zero is in force. No guard changes either.
inline bool callerFlushesSubnormals() { return (__builtin_ia32_stmxcsr() & 0x8040) != 0; }

// The caller's rounding mode, when asked before the guard.
inline bool callerRoundsToNearest() { return (__builtin_ia32_stmxcsr() & 0x6000) == 0; }

// The x87 control word under which a kernel computes: the caller's; the caller's precision and
// rounding with every exception masked, for x87 work that the caller's setting is meant to round
// but that must not trap; or the extended setting of X87Setting, for Float80 work that needs all
// 64 bits.
enum class X87 { Callers, CallersUntrapped, Extended };

// For its lifetime, the fields of the x87 control word that `fields` names hold the extended
// setting: a 64-bit significand, rounding to nearest, no exception unmasked. By default that is
// all of them; with `exceptionMasks` alone, the caller's precision and rounding stay.
//
// Like FpStateGuard it orders memory accesses and calls, not arithmetic on registers: the work
// that it covers belongs in a function that is not inlined.
class X87Setting {
public:
    static constexpr uint16_t allFields = 0x0F3F;
    static constexpr uint16_t precisionField = 0x0300;
    static constexpr uint16_t exceptionMasks = 0x003F;

    explicit X87Setting(uint16_t fields = allFields) {
        if (fields == 0) return;
        asm volatile("fnstcw %0" : "=m"(entry_));
        const auto wanted = static_cast<uint16_t>((entry_ & ~fields) | (extended & fields));
        written_ = wanted != entry_;
        if (written_) write(wanted);
    }

    // The flags go first: a flag that the caller's word unmasks would trap at once.
    ~X87Setting() {
        uint16_t status;
        asm volatile("fnstsw %0" : "=a"(status) : : "memory");
        if ((status & exceptionBits) != 0) asm volatile("fnclex" : : : "memory");
        if (written_) write(entry_);
    }

    X87Setting(const X87Setting&) = delete;
    X87Setting& operator=(const X87Setting&) = delete;

private:
    static constexpr uint16_t extended = 0x033F;
    static constexpr uint16_t exceptionBits = 0x80FF;

    static void write(uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

    uint16_t entry_ = 0;
    bool written_ = false;
};

// Applies one of the three patterns for its lifetime. Whatever the pattern, the caller gets back
// its masks, rounding mode, flush settings and x87 control word, and clear x87 flags.
class FpStateGuard {
public:
    [[gnu::always_inline]] FpStateGuard(Guard pattern, Rounding rounding, X87 x87)
        : x87_(x87 == X87::Extended           ? X87Setting::allFields
               : x87 == X87::CallersUntrapped ? X87Setting::exceptionMasks
                                              : 0),
          setsRounding_(rounding != Rounding::Callers) {
        if (pattern == Guard::FlagsOnly && !setsRounding_) return;

        entry_ = read();
        uint32_t wanted = pattern == Guard::FlagsOnly ? entry_ : entry_ | exceptionMasks;
        restoresEntry_ = pattern == Guard::SetRounding || wanted != entry_;
        if (setsRounding_) wanted = (wanted & ~roundingField) | static_cast<uint32_t>(rounding);
        if (wanted != entry_) write(wanted);
    }

    [[gnu::always_inline]] ~FpStateGuard() {
        if (restoresEntry_) {
            write(entry_);
            return;
        }
        const uint32_t current = read();
        uint32_t wanted = current & ~flagsButInexact;
        if (setsRounding_) wanted = (wanted & ~roundingField) | (entry_ & roundingField);
        if (wanted != current) write(wanted);
    }

private:
    static constexpr uint32_t flagsButInexact = 0x001F;
    static constexpr uint32_t exceptionMasks = 0x1F80;
    static constexpr uint32_t roundingField = 0x6000;

    static uint32_t read() {
        uint32_t mxcsr;
        asm volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
        return mxcsr;
    }
    static void write(uint32_t mxcsr) { asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory"); }

    X87Setting x87_;
    bool setsRounding_;
    bool restoresEntry_ = false;
    uint32_t entry_ = 0;
};

}  // namespace qzm
