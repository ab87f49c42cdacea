#include "survey/report.h"

#include <fstream>
#include <set>

namespace qzm::test {
namespace {

constexpr const char* introduction = R"(# Accuracy

Written by `make accuracy`: each export's worst error under rounding to nearest, and the argument
that gave it. The C library, one precision up, screens every result; each figure here was then
confirmed with MPFR or MPC. Sampled arguments cover the whole range and aim at every threshold.

| level | limit |
|---|---|
| A24, A53 | 1 ulp |
| A21, A50 | 8 ulp |
| A11, A26 | relative 2^-11, 2^-26 |

A subnormal result is allowed one more unit of the subnormal grid, which the figures leave out.
Complex results are judged part by part, except where "of the modulus" is said. Kernels that start
from the processor's reciprocal estimates can give other figures on another maker's processor.
Some exports promise a closer figure than their level's limit; where the roundings of their
evaluation keep them from it, the exceptions give the region, its figure and the reason.
)";

constexpr const char* exceptionsHeading = "## Exceptions to the limits";
constexpr const char* tableHeading = "## Every export";

std::string processorName() {
    std::ifstream info("/proc/cpuinfo");
    std::map<std::string, std::string> field;
    for (std::string line; std::getline(info, line) && !line.empty();) {
        const size_t value = line.find(": ");
        if (value != line.npos) field[line.substr(0, line.find('\t'))] = line.substr(value + 2);
    }
    return field["model name"] + " (family " + field["cpu family"] + ", model " + field["model"] +
           ")";
}

std::string row(std::initializer_list<std::string> cells) {
    std::string text = "|";
    for (const std::string& cell : cells) {
        text += ' ';
        for (const char c : cell) text += c == '|' ? "\\|" : std::string(1, c);
        text += " |";
    }
    return text + "\n";
}

std::string errorCell(const Export& subject, const WorstCase& worst) {
    return describeError(subject, worst.error) + (subject.has(ByModulus) ? " of the modulus" : "");
}

std::string argumentCell(const Export& subject, const WorstCase& worst) {
    return worst.error == 0 ? ""
                            : describe(worst.arguments.data(), subject.shape().argumentParts());
}

// The cells of one exception's row. Bound and argument are those of the highest level.
struct Exceptional {
    std::string levels, errors, bound, argument;

    void add(const Export& subject, const WorstCase& worst, double allowed) {
        const auto append = [](std::string& list, const std::string& item) {
            list += list.empty() ? item : ", " + item;
        };
        append(levels, subject.name.substr(subject.name.size() - 3));
        bound = std::isinf(allowed) ? "none" : describeError(subject, allowed);
        if (std::isinf(allowed)) return;
        append(errors, describeError(subject, worst.error));
        argument = argumentCell(subject, worst);
    }
};

}  // namespace

Report::Report(std::string path) : path_(std::move(path)) {
    std::ifstream document(path_);
    auto* section = &exceptions_;
    for (std::string line; std::getline(document, line);) {
        if (line == tableHeading) section = &rows_;
        if (line.starts_with("| qzms"))
            (*section)[line.substr(6, line.find(' ', 6) - 6)] += line + "\n";
    }
}

void Report::update(const Function& function, const Measurement& measurement,
                    const std::string& coverage) {
    // By their text: the levels of a function mostly share their exceptions.
    std::map<std::string, Exceptional> exceptional;
    for (size_t level = 0; level < function.exports.size(); ++level) {
        const Export& subject = function.exports[level];
        const WorstCase& worst = measurement.worst(level);

        const bool passesLimit = worst.error > subject.limit();
        if (passesLimit) exceptional["near its worst case"].add(subject, worst, subject.bound);
        for (size_t k = 0; k < subject.exceptions.size(); ++k) {
            const Exception& exception = subject.exceptions[k];
            exceptional[exception.text].add(subject, measurement.worst(level, k + 1),
                                            exception.bound);
        }
        const bool isListed = passesLimit || !subject.exceptions.empty();
        rows_[subject.name] =
            row({"qzms" + subject.name, errorCell(subject, worst), argumentCell(subject, worst),
                 coverage + (isListed ? "; see the exceptions" : "")});
    }

    std::string& lines = exceptions_[function.record()];
    lines.clear();
    for (const auto& [text, cells] : exceptional) {
        lines += row({"qzms" + function.record(), cells.levels, text, cells.errors, cells.bound,
                      cells.argument});
    }
    write();
}

void Report::write() const {
    std::ofstream document(path_);
    document << introduction << "\nProcessor: " << processorName() << ".\n\n"
             << exceptionsHeading
             << "\n\n| function | levels | where | worst errors | bound (last level) | at |\n"
                "|---|---|---|---|---|---|\n";
    for (const auto& [name, lines] : exceptions_) document << lines;

    document << "\n" << tableHeading << "\n";
    std::set<std::string> families;
    for (const Function* function : allFunctions()) families.insert(function->family);
    for (const std::string& family : families) {
        document << "\n### " << family
                 << "\n\n| export | worst error | at | arguments tried |\n|---|---|---|---|\n";
        for (const Export* subject : allExports()) {
            const auto found = rows_.find(subject->name);
            if (subject->function->family == family && found != rows_.end())
                document << found->second;
        }
    }
}

}  // namespace qzm::test
