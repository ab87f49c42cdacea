// Which path an element takes, and that each path rounds as its method does.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/calling.h"

namespace qzm::test {
namespace {

using Indices = std::set<size_t>;

// Both ends belong to the set: fromTo(8, 11) is {8, 9, 10, 11}.
Indices fromTo(size_t first, size_t last) {
    Indices indices;
    for (size_t i = first; i <= last; ++i) indices.insert(i);
    return indices;
}

// The elements whose results may change when the one at `index` is replaced by the intruder.
Indices disturbed(const char* name, size_t length, size_t index, double intruder) {
    const Export& subject = exportNamed(name);
    // The replaced element counts from the start, whether or not its result differs.
    Indices changed{index};
    // Two paths often round an argument alike, so one trial would miss elements that did change
    // paths. Over many seeds, every element of the block should differ at least once.
    for (uint64_t seed = 0; seed < 400; ++seed) {
        std::vector<Point> points = subject.function->everyday(length, seed);
        const Evaluation before = evaluate(subject.callable, points);
        points[index] = {intruder};
        const Evaluation after = evaluate(subject.callable, points);
        for (size_t i = 0; i < length; ++i) {
            if (!same(before.results[i], after.results[i])) changed.insert(i);
        }
    }
    return changed;
}

TEST(TrigPaths, OneArgumentBeyondTheLimitTakesItsBlockAlong) {
    // The float overload steps to the next float, 2^-12 above 4000 and 2^-10 above 10000. The next
    // double would round back to the limit when narrowed.
    const double above4000 = std::nextafter(4000.0f, 1e9f),
                 above10000 = std::nextafter(10000.0f, 1e9f);
    const auto above = [](double x) { return std::nextafter(x, inf); };
    const auto below = [](double x) { return std::nextafter(x, 0); };
    // Each row pins a limit from both sides: `within` must leave the neighbours alone and `beyond`
    // must not. The rows differ in kind, too. A NaN is within for Cos_32f_A21 but beyond for
    // CIS_32fc_A24, and Cos_64f_A50 is not judged by magnitude alone, as it accepts -8388609 but
    // not 8388607.
    const struct {
        const char* name;
        size_t block;
        double within, beyond;
    } cases[]{
        {"Sin_32f_A11", 8, 4000, above4000},
        {"Sin_32f_A21", 8, 10000, above10000},
        {"Sin_32f_A24", 16, 10000, above10000},
        {"Cos_32f_A11", 32, 10000, above10000},
        {"Cos_32f_A21", 32, qnan, inf},
        {"Cos_32f_A24", 16, 10000, above10000},
        {"Tan_32f_A24", 4, 10000, above10000},
        {"SinCos_32f_A21", 8, 10000, above10000},
        {"CIS_32fc_A11", 8, 10000, above10000},
        {"CIS_32fc_A24", 8, 10000, qnan},
        {"Sin_64f_A50", 16, 0x1p24, above(0x1p24)},
        {"Cos_64f_A50", 16, -8388609, 8388607},
        {"Tan_64f_A50", 2, below(128000.0625), 128000.0625},
        {"SinCos_64f_A26", 4, below(90112.0625), 90112.0625},
        {"SinCos_64f_A50", 4, below(128000.0625), 128000.0625},
        {"SinCos_64f_A53", 4, below(90112), 90112},
        {"CIS_64fc_A50", 4, 0x1p23, above(0x1p23)},
    };
    for (const auto& [name, block, within, beyond] : cases) {
        // Two whole blocks and one element more, with the intruder second in the second block. For
        // a block of 8 that is index 9 of 17: elements 8 to 15 may change, while 0 to 7 and the
        // last one must not.
        const size_t length = 2 * block + 1, index = block + 1;
        EXPECT_EQ(disturbed(name, length, index, within), Indices{index}) << name;
        EXPECT_EQ(disturbed(name, length, index, beyond), fromTo(block, 2 * block - 1)) << name;
    }
}

TEST(TrigPaths, SomeTailsAreAWholeBlockLong) {
    // With 33 elements, the test above sees the block from 16 to 31 change together. With 32 that
    // block is the last, and its elements are treated one by one.
    EXPECT_EQ(disturbed("Sin_32f_A24", 32, 20, inf), Indices{20});
    EXPECT_EQ(disturbed("Cos_32f_A24", 32, 20, inf), Indices{20});
    // From element 8 on, a length of 15 leaves seven elements and 16 leaves eight. Only with eight
    // does element 9 share a block of four.
    EXPECT_EQ(disturbed("Tan_32f_A11", 15, 9, inf), Indices{9});
    EXPECT_EQ(disturbed("Tan_32f_A11", 16, 9, inf), fromTo(8, 11));
}

TEST(TrigPaths, TheExtendedTangentLeavesItsPairsUntilTheChunkEnds) {
    const Indices changed = disturbed("Tan_64f_A53", 130, 3, 128000);
    // The intruder at 3 takes its partner 2 along but not the pair before. The end is only given
    // as a range, because the last elements show up only if their two results happen to differ.
    EXPECT_EQ(*changed.begin(), 2u);
    EXPECT_GT(*changed.rbegin(), 32u);
    EXPECT_LT(*changed.rbegin(), 64u);
}

TEST(TrigPaths, TheExtendedTangentsFallbackLeavesTheControlWordAlone) {
    // The kernel has no need to load or restore this word, but a reset would clear its bit 12.
    const Environment caller{.x87Control = 0x137F};
    const Export& subject = exportNamed("Tan_64f_A53");
    // The last two arguments lie beyond the 128000 that sends the kernel to its fallback in the
    // test above. The word is the 0x037F of an x87 reset with bit 12 added, so a reset on the way
    // would show.
    const Buffers buffers(subject.shape(), std::vector<Point>{{1}, {1e300}, {inf}});
    EXPECT_EQ(callUnder(caller, subject.callable, buffers.arrays).environment.x87Control,
              caller.x87Control);
}

TEST(TrigPaths, EachGivesTheBitsOfItsMethod) {
    // `fast` is the result among equal arguments, `besideAnInfinity` the one when an infinity
    // shares the block. For Cos_32f_A11 at 0.5 they differ by about 2.6e-5 of the value, well
    // inside the level's 2^-11. Where both columns agree, the row pins the value but cannot tell
    // the paths apart.
    const struct {
        const char* name;
        double x;
        Result fast, besideAnInfinity;
    } cases[]{
        {"Sin_32f_A21", 2, {0.90929747f}, {0.9092974f}},
        {"Sin_32f_A24", 1, {0.841471f}, {0.84147096f}},
        {"Cos_32f_A11", 0.5, {0.87760496f}, {0.87758255f}},
        {"Cos_32f_A21", 2, {-0.4161468f}, {-0.41614684f}},
        {"Cos_32f_A24", 1, {0.54030234f}, {0.5403023f}},
        {"Tan_32f_A11", 1.5707964f, {-22877334}, {-22877332}},
        {"Tan_32f_A21", 1.5707964f, {-22877334}, {-22877332}},
        {"SinCos_32f_A11", 1, {0.8414685f, 0.540302f}, {0.84147096f, 0.5403023f}},
        {"SinCos_32f_A21", 2, {0.9092974f, -0.4161468f}, {0.9092974f, -0.41614684f}},
        {"CIS_32fc_A11", 1, {0.54036516f, 0.84152734f}, {0.5403023f, 0.84147096f}},
        {"CIS_32fc_A21", -2, {-0.4161468f, -0.9092974f}, {-0.41614684f, -0.9092974f}},
        {"Sin_64f_A26", 0x1p24, {-0.7795636686401467}, {-0.7795636686401467}},
        {"Sin_64f_A26", -18058835.1006271, {0.7170487956452242}, {0.7170487956452242}},
        {"Sin_64f_A50", 0.5, {0.47942553860420295}, {0.479425538604203}},
        {"Cos_64f_A26", -8388609, {-0.8509444460615293}, {-0.8509444460615293}},
        {"Cos_64f_A26", 15315121.629946232, {-0.3766355708951977}, {-0.3766355708951977}},
        {"Cos_64f_A26", 1e300, {-0.575386111957549}, {-0.575386111957549}},
        {"Cos_64f_A50", 1, {0.5403023058681397}, {0.5403023058681398}},
        {"Tan_64f_A26", 1, {1.5574077246578348}, {1.5574077246549023}},
        {"Tan_64f_A50", 1, {1.557407724654902}, {1.5574077246549023}},
        {"SinCos_64f_A26",
         1,
         {0.8414709848079394, 0.5403023058681681},
         {0.8414709848078965, 0.5403023058681398}},
        {"SinCos_64f_A53",
         -2.5,
         {-0.5984721441039565, -0.8011436155469337},
         {-0.5984721441039564, -0.8011436155469337}},
        {"CIS_64fc_A26",
         1.7976931348623157e308,
         {-0.9999876894265599, 0.004961954789184061},
         {-0.9999876894265599, 0.004961954789184061}},
        {"CIS_64fc_A50",
         0.5,
         {0.8775825618903725, 0.47942553860420295},
         {0.8775825618903728, 0.479425538604203}},
    };
    for (const auto& [name, x, fast, besideAnInfinity] : cases) {
        const Callable& callable = exportNamed(name).callable;
        // One more than the longest block of 32, so element 0 lies in a whole block and not in a
        // tail.
        std::vector<Point> points(33, {x});
        EXPECT_EQ(evaluate(callable, points).results[0], fast) << name << " of " << x;
        // Index 1 is in the same block as element 0 even where blocks are only pairs.
        points[1] = {inf};
        EXPECT_EQ(evaluate(callable, points).results[0], besideAnInfinity) << name << " of " << x;
    }
}

}  // namespace
}  // namespace qzm::test
