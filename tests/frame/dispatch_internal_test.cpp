// The frame, linked against a feature query that the tests control.

#include <gtest/gtest.h>

#include "frame/entry.h"
#include "frame/kernel_table.h"
#include "qzmcore.h"
#include "support/calling.h"

static uint64_t reportedFeatures = 0;

uint64_t qzmGetEnabledCpuFeatures() { return reportedFeatures; }

namespace qzm::test {
namespace {

void notify(uint32_t reason, uint64_t features) {
    reportedFeatures = features;
    EXPECT_EQ(DllMain(nullptr, reason, nullptr), 1);
}

TEST(Loading, BothFeatureBitsSelectVariant1) {
    for (const uint64_t features : {0x30ull, 0ull, 0x10ull, 0x20ull, ~0x10ull, ~0ull, ~0x20ull}) {
        notify(1, features);
        const bool both = features == 0x30 || features == ~0ull;
        EXPECT_STREQ(qzmelGetLibVersion()->cpuCode, both ? "b3" : "s3");
        EXPECT_STREQ(qzmelGetLibVersion()->variantName,
                     both ? "qzmEL Ovel (b3)" : "qzmEL SSSE3 (s3)");
    }
}

TEST(Loading, OtherNotificationsChangeNothing) {
    notify(1, 0x30);
    for (const uint32_t reason : {0, 2, 3}) notify(reason, 0);
    EXPECT_EQ(cpuVariant, 1);
}

struct NamedKernel {
    std::string name;
    Callable callable;
};

struct Row {
    std::string record;
    std::vector<NamedKernel> kernels;
};

#define THREE_LEVELS(function, type, shape, a, b, c) \
    {#function "_" #type, {{#a, a}, {#b, b}, {#c, c}}},
#define ONE_LEVEL(function, type, shape, kernel) {#function "_" #type, {{#kernel, kernel}}},
#define NO_LEVEL ONE_LEVEL
const std::vector<Row> rows{
#include "frame/functions.def"
};

// A kernel's name says which levels it serves: "kernelDiv_64f_A26A50", or all of them.
bool serves(const NamedKernel& kernel, const Export& subject) {
    const std::string stem = "kernel" + subject.function->record();
    const std::string level = subject.name.substr(subject.name.size() - 3);
    return kernel.name == stem ||
           (kernel.name.starts_with(stem + "_") && kernel.name.find(level) != std::string::npos);
}

TEST(Dispatch, EveryExportReachesTheKernelNamedForItUnderEitherVariant) {
    const std::vector<const Function*> functions = allFunctions();
    ASSERT_EQ(rows.size(), 150u);
    ASSERT_EQ(functions.size(), 150u);
    ASSERT_EQ(allExports().size(), 390u);
    static_assert(sizeof(KernelEntry<OneSource<float>>) == 3 * sizeof(void*));
    ASSERT_EQ(sizeof kernelTable, rows.size() * 3 * sizeof(void*));

    for (size_t k = 0; k < rows.size(); ++k) {
        ASSERT_EQ(rows[k].record, functions[k]->record()) << "the list is out of order";
        ASSERT_EQ(rows[k].kernels.size(), functions[k]->exports.size()) << rows[k].record;
        for (const Export& subject : functions[k]->exports) {
            const auto kernel = std::find_if(rows[k].kernels.begin(), rows[k].kernels.end(),
                                             [&](const auto& one) { return serves(one, subject); });
            ASSERT_NE(kernel, rows[k].kernels.end()) << subject.name;

            const std::vector<Point> points = mixedArguments(subject, 1000, 3);
            for (const uint64_t features : {0x00, 0x30}) {
                notify(1, features);
                EXPECT_TRUE(evaluate(subject.callable, points) ==
                            evaluate(kernel->callable, points))
                    << subject.name;
            }
        }
    }
}

}  // namespace
}  // namespace qzm::test
