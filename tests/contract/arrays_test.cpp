// What every export promises about its arguments and its arrays.

#include <algorithm>
#include <climits>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include "support/for_each_export.h"

namespace qzm::test {
namespace {

// Two blocks of the largest size, and a tail.
constexpr size_t longest = 71;

// One page between two that fault on any access.
class FencedPage {
public:
    // The fences work by page protection, which needs a system page of this size. The longest
    // array and its gap must also fit in it.
    static constexpr size_t size = 4096;
    static constexpr std::byte filler{0xC3};

    // Reserves three pages without access, then opens only the middle one, so a stray read or
    // write just outside it faults at once.
    FencedPage() {
#ifdef _WIN32
        void* region = VirtualAlloc(nullptr, 3 * size, MEM_RESERVE, PAGE_NOACCESS);
        page_ = static_cast<std::byte*>(region) + size;
        VirtualAlloc(page_, size, MEM_COMMIT, PAGE_READWRITE);
#else
        void* region = mmap(nullptr, 3 * size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        page_ = static_cast<std::byte*>(region) + size;
        mprotect(page_, size, PROT_READ | PROT_WRITE);
#endif
    }

    // Room for an array, `gap` bytes from the lower or the upper fence. The rest is filler.
    std::byte* place(size_t bytes, size_t gap, bool atTop) {
        // The whole page is refilled at each call, so nothing from an earlier placing survives,
        // and sources must be packed after this. At the top, 16 bytes with a gap of 3 start at
        // offset 4096 - 3 - 16 = 4077.
        std::fill_n(page_, size, filler);
        return atTop ? page_ + size - gap - bytes : page_ + gap;
    }

    std::vector<std::byte> contents() const { return {page_, page_ + size}; }

    // Takes the array out, and tells whether only filler is left.
    bool isCleanAround(void* array, size_t bytes) {
        // This destroys the results, so they have to be unpacked and compared first.
        std::fill_n(static_cast<std::byte*>(array), bytes, filler);
        // Comparing the page with itself shifted by one byte shows that each byte equals the next;
        // as the first is filler, all are.
        return page_[0] == filler && std::memcmp(page_, page_ + 1, size - 1) == 0;
    }

private:
    std::byte* page_;
};

class ArraysOf : public ExportTest {};

TEST_P(ArraysOf, BadArgumentsAreRefusedInOrderAndTouchNothing) {
    const Buffers buffers(shape, subject.function->everyday(4));
    const std::vector<Result> untouched = unpack(shape, buffers.arrays);
    // Exactly one of the two marks must be set, since the last loop of this test derives the
    // expected status from it.
    ASSERT_NE(subject.has(LengthFirst), subject.has(PointersFirst));

    const auto expectRefusal = [&](Arrays arrays, int32_t len, StatusCode expected) {
        // All exceptions are masked and every MXCSR flag but inexact is already up. A refusal that
        // cleared one of these, or raised inexact, would change the environment compared below.
        const Environment flagged{0x1F9F, 0x027F};
        arrays.len = len;
        const Exit exit = callUnder(flagged, subject.callable, arrays, true);
        EXPECT_EQ(exit.status, expected) << "len " << len;
        EXPECT_TRUE(exit.environment == flagged);
        // Bit 0 is the x87 invalid flag. It must be up after a refusal, whereas StateAround wants
        // it down after a call that did its work.
        EXPECT_EQ(exit.x87Status & 1, 1);
        EXPECT_EQ(unpack(shape, buffers.arrays), untouched);
    };

    std::vector<Arrays> withNull(2, buffers.arrays);
    // Each entry has a single null pointer, so a check left out for one array cannot hide behind
    // another's.
    withNull[0].src1 = withNull[1].dst1 = nullptr;
    if (shape.sources == 2 && !shape.scalarExponent)
        withNull.emplace_back(buffers.arrays).src2 = nullptr;
    if (shape.destinations == 2) withNull.emplace_back(buffers.arrays).dst2 = nullptr;

    for (const Arrays& arrays : withNull) expectRefusal(arrays, 4, ErrNullPtr);
    // A bad length alone gives ErrBadLength. Together with a null pointer, the status shows which
    // check comes first.
    for (const int32_t len : {0, -1, INT32_MIN}) {
        expectRefusal(buffers.arrays, len, ErrBadLength);
        for (const Arrays& arrays : withNull) {
            expectRefusal(arrays, len, subject.has(LengthFirst) ? ErrBadLength : ErrNullPtr);
        }
    }
}

TEST_P(ArraysOf, AnyLengthAtAnyAddressStaysInBounds) {
    // Mapped once and shared by all exports; place() resets a page before each use.
    static FencedPage pages[4];
    for (size_t len = 1; len <= longest; ++len) {
        const std::vector<Point> points = mixedArguments(subject, len, len);
        const Evaluation expected = evaluate(subject.callable, points);
        const size_t sourceBytes = len * shape.sourceSize();
        const size_t destinationBytes = len * shape.destinationSize();

        // Flush against the lower fence, the upper fence, and then at each other byte offset.
        for (size_t placing = 0; placing <= 16; ++placing) {
            // Placings 0 and 1 both give gap 0, at the lower and the upper fence. After that,
            // placing 2 gives gap 1 at the bottom, 3 gives gap 2 at the top, and so on to 16 with
            // gap 15.
            const size_t gap = std::max<size_t>(placing, 1) - 1;
            const bool atTop = placing % 2 == 1;
            // Odd factors permute the gaps modulo 16, so each array meets every gap, but in
            // differing combinations. With len 2 and gap 5 the four gaps are 5, 15, 15 and 9; the
            // factor len | 1 varies the third with the length.
            void* sources[2] = {pages[0].place(sourceBytes, gap, atTop),
                                pages[1].place(sourceBytes, 3 * gap % 16, atTop)};
            for (int k = 0; k < shape.sources; ++k) pack(shape, points, k, sources[k]);
            // Copied after packing, so the comparison below catches a write anywhere in a source
            // page, inside the array or around it.
            const std::vector<std::byte> before[2] = {pages[0].contents(), pages[1].contents()};

            const Arrays arrays{sources[0], sources[1],
                                pages[2].place(destinationBytes, (len | 1) * gap % 16, atTop),
                                pages[3].place(destinationBytes, 5 * gap % 16, atTop),
                                static_cast<int32_t>(len)};
            const StatusCode status = callUnder({}, subject.callable, arrays).status;

            // Has to precede the isCleanAround calls, which overwrite the destinations with
            // filler.
            ASSERT_TRUE(agree(subject, points, {unpack(shape, arrays), status}, expected));
            for (int k = 0; k < 2; ++k) {
                ASSERT_EQ(
                    std::memcmp(pages[k].contents().data(), before[k].data(), FencedPage::size), 0);
            }
            ASSERT_TRUE(pages[2].isCleanAround(arrays.dst1, destinationBytes));
            ASSERT_TRUE(pages[3].isCleanAround(arrays.dst2, destinationBytes));
        }
    }
}

TEST_P(ArraysOf, CallsInPlaceEqualSeparateOnes) {
    // A result that is wider than its argument cannot take the argument's place.
    if (shape.destinationSize() > shape.sourceSize()) return;

    for (size_t len = 1; len <= longest; ++len) {
        const std::vector<Point> points = mixedArguments(subject, len, 100 + len);
        const Evaluation expected = evaluate(subject.callable, points);
        // Each source is paired with each destination in turn. A scalar exponent is no array to
        // write over, so only the first source counts there.
        for (int source = 0; source < (shape.scalarExponent ? 1 : shape.sources); ++source) {
            for (int destination = 0; destination < shape.destinations; ++destination) {
                // Built anew for each pairing, because the call before has overwritten one of its
                // sources.
                Buffers buffers(shape, points);
                Arrays& arrays = buffers.arrays;
                (destination == 0 ? arrays.dst1 : arrays.dst2) =
                    const_cast<void*>(source == 0 ? arrays.src1 : arrays.src2);
                const StatusCode status = callUnder({}, subject.callable, arrays).status;
                ASSERT_TRUE(agree(subject, points, {unpack(shape, arrays), status}, expected));
            }
        }
    }
}

TEST_P(ArraysOf, ElementsAreIndependentAndTheLastWarningIsReturned) {
    for (uint64_t seed = 200; seed < 240; ++seed) {
        // Lengths run from 71 down to 64 and each occurs five times in the 40 seeds, so every
        // remainder modulo 8 is met as a tail.
        const std::vector<Point> points = mixedArguments(subject, longest - seed % 8, seed);
        const Evaluation whole = evaluate(subject.callable, points);

        Evaluation oneByOne{{}, NoError};
        for (const Point& point : points) {
            const Evaluation alone = evaluate(subject.callable, {&point, 1});
            oneByOne.results.push_back(alone.results[0]);
            // A later NoError does not erase an earlier warning, and a later warning replaces it.
            if (alone.status != NoError) oneByOne.status = alone.status;
        }
        // For these marks a result may differ in company, so only the status is compared.
        // ByBlockWhenDirected gets no such allowance here.
        if (subject.has(ByBlock) || subject.has(ByBlockOnSomeProcessors)) {
            oneByOne.results = whole.results;
        }
        // Only the choice between two warnings is excused. If just one side warns, the statuses
        // still differ and the test fails.
        if (subject.has(StatusByBlock) && oneByOne.status != NoError && whole.status != NoError) {
            oneByOne.status = whole.status;
        }
        ASSERT_TRUE(agree(subject, points, whole, oneByOne));
    }
}

FOR_EACH_EXPORT(ArraysOf);

}  // namespace
}  // namespace qzm::test
