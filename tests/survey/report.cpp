/*
 * Keeps a Markdown page of worst errors that outlives single runs of the survey. The constructor
 * reads the rows and the processor line of an existing page into maps, update replaces what
 * belongs to one function, and write then puts out the whole page again from the maps. Reading and
 * writing are two halves of one format: they share the headings and prefixes below, and
 * readProcessors undoes what processorLine builds. Rows are kept as finished text and never taken
 * apart beyond their first name.
 */
#include "survey/report.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

namespace qzm::test {
namespace {

// Written afresh each time, so changes made by hand in the document are lost. No line in it may
// begin with a prefix or equal a heading that the constructor looks for.
constexpr const char* introduction = R"(# Accuracy

Written by `make accuracy`: each export's worst error under rounding to nearest, and the argument
that gave it. The C library, one precision up, screens every result; each figure here was then
confirmed with MPFR or MPC. Sampled arguments cover the whole range and aim at every threshold
and at every point where a kernel changes its method, on both sides.

| level | limit |
|---|---|
| A24, A53 | 1 ulp |
| A21, A50 | 8 ulp |
| A11, A26 | relative 2^-11, 2^-26 |

A subnormal result is allowed one more unit of the subnormal grid, which the figures leave out.
Complex results are judged part by part, except where "of the modulus" is said. Kernels that start
from the processor's reciprocal estimates can give other figures on another maker's processor.

The exceptions come in two kinds. A few exports break their level's limit in some region: the
first table gives the region and the figure, and the export's comment in the header says the same.
Others promise a closer figure than their level's limit, and the roundings of their evaluation
keep them from it in some region, while the limit holds: the second table gives the region, its
figure and the reason.
)";

// The constructor finds its place by comparing whole lines with these three headings. After a
// change of wording, the rows of an existing document would land in the wrong map or in none.
constexpr const char* beyondHeading = "## Beyond the level's limit";
constexpr const char* shortHeading = "## Short of the export's own closer figure";
constexpr const char* tableHeading = "## Every export";
// The six columns must match the cells that update passes to row for an exception, in number and
// order.
constexpr const char* exceptionColumns =
    "| function | levels | where | worst errors | bound (last level) | at |\n"
    "|---|---|---|---|---|---|\n";

// The first processor's "model name (family f, model m)".
std::string processorName() {
    std::ifstream info("/proc/cpuinfo");
    std::map<std::string, std::string> field;
    // An empty line ends the first processor's entry, so the others are not read.
    for (std::string line; std::getline(info, line) && !line.empty();) {
        const size_t value = line.find(": ");
        // The name ends at the first tab, since tabs pad it before the colon: a line of "model",
        // two tabs and ": 85" is stored as "85" under "model".
        if (value != line.npos) field[line.substr(0, line.find('\t'))] = line.substr(value + 2);
    }
    // A field that was not found reads as empty text, so an unreadable file still gives a name,
    // though a bare one.
    return field["model name"] + " (family " + field["cpu family"] + ", model " + field["model"] +
           ")";
}

constexpr const char* oneProcessor = "Processor: ";
constexpr const char* processors = "Processors: ";
constexpr const char* forTheOthers = " for the other functions.";

std::string row(std::initializer_list<std::string> cells) {
    std::string text = "|";
    for (const std::string& cell : cells) {
        text += ' ';
        // A bar inside a cell would end it early, so it gets a backslash.
        for (const char c : cell) text += c == '|' ? "\\|" : std::string(1, c);
        text += " |";
    }
    return text + "\n";
}

std::string errorCell(const Export& subject, const WorstCase& worst) {
    return describeError(subject, worst.error) + (subject.has(ByModulus) ? " of the modulus" : "");
}

std::string argumentCell(const Export& subject, const WorstCase& worst) {
    // With no error at all, no argument stands out, and the cell stays blank.
    return worst.error == 0 ? ""
                            : describe(worst.arguments.data(), subject.shape().argumentParts());
}

// The cells of one exception's row. Bound and argument are those of the highest level.
struct Exceptional {
    // The first two grow by one item per level, while the last two are overwritten. They end with
    // the highest level only because update goes through the exports in ascending order.
    std::string levels, errors, bound, argument;

    void add(const Export& subject, const WorstCase& worst, double allowed) {
        const auto append = [](std::string& list, const std::string& item) {
            list += list.empty() ? item : ", " + item;
        };
        // The last three characters of the name are the level: "Sin_32f_A24" gives "A24".
        append(levels, subject.name.substr(subject.name.size() - 3));
        bound = std::isinf(allowed) ? "none" : describeError(subject, allowed);
        // A region without a bound lists its level but no error or argument, so the list of errors
        // can be shorter than that of levels.
        if (std::isinf(allowed)) return;
        append(errors, describeError(subject, worst.error));
        argument = argumentCell(subject, worst);
    }
};

}  // namespace

// A region breaks the level's limit if its worst error does, or if it has no bound at all.
bool breaksLimit(const Export& subject, const WorstCase& worst, double allowed) {
    return std::isinf(allowed) || worst.error > subject.limit();
}

Report::Report(std::string path) : path_(std::move(path)), processor_(processorName()) {
    // If the file does not exist, the loop finds no lines, the maps stay empty, and the first
    // write creates it.
    std::ifstream document(path_);
    std::map<std::string, std::string>* section = nullptr;
    for (std::string line; std::getline(document, line);) {
        if (line == beyondHeading) section = &beyond_;
        if (line == shortHeading) section = &short_;
        if (line == tableHeading) section = &rows_;
        // The name starts at index 6, just after "| qzms", and runs to the next space. Rows are
        // appended because one function may have several exceptions.
        if (line.starts_with("| qzms") && section != nullptr)
            (*section)[line.substr(6, line.find(' ', 6) - 6)] += line + "\n";
        if (line.starts_with(oneProcessor)) {
            otherFunctionsOn_ = line.substr(std::strlen(oneProcessor));
            // Drops the full stop that processorLine adds, or each reading and writing would
            // lengthen the name by one.
            otherFunctionsOn_.pop_back();
        }
        if (line.starts_with(processors)) readProcessors(line.substr(std::strlen(processors)));
    }
}

// "P1 for R1, R2; P2 for R3; and P0 for the other functions."
void Report::readProcessors(std::string list) {
    if (list.ends_with(forTheOthers)) {
        // The closing part is cut off first, since it names no functions. The 6 is the length of
        // "; and ".
        const size_t last = list.rfind("; and ");
        otherFunctionsOn_ =
            list.substr(last + 6, list.size() - std::strlen(forTheOthers) - last - 6);
        list.erase(last);
    }
    for (size_t at = 0; at < list.size();) {
        const size_t end = std::min(list.find("; ", at), list.size());
        const std::string entry = list.substr(at, end - at);
        // The last " for " is the divider, as a processor's name might contain one too. In "P1 for
        // R1, R2" it is at 2, so the names start at 7 and 11.
        const size_t names = entry.rfind(" for ");
        const std::string processor = entry.substr(0, names);
        for (size_t name = names + 5; name < entry.size();) {
            const size_t comma = std::min(entry.find(", ", name), entry.size());
            surveyedOn_[entry.substr(name, comma - name)] = processor;
            name = comma + 2;
        }
        at = end + 2;
    }
}

void Report::update(const Function& function, const Measurement& measurement,
                    const std::string& coverage) {
    // By kind and text: the levels of a function mostly share their exceptions.
    std::map<std::pair<bool, std::string>, Exceptional> exceptional;
    for (size_t level = 0; level < function.exports.size(); ++level) {
        const Export& subject = function.exports[level];
        const WorstCase& worst = measurement.worst(level);

        const bool passesLimit = worst.error > subject.limit();
        if (passesLimit)
            exceptional[{true, "near its worst case"}].add(subject, worst, subject.bound);
        for (size_t k = 0; k < subject.exceptions.size(); ++k) {
            const Exception& exception = subject.exceptions[k];
            const WorstCase& worstThere = measurement.worst(level, k + 1);
            // An exception can break the limit at one level and only miss the closer figure at
            // another. Its text then appears in both tables, each row listing its own levels.
            exceptional[{breaksLimit(subject, worstThere, exception.bound), exception.text}].add(
                subject, worstThere, exception.bound);
        }
        const bool isListed = passesLimit || !subject.exceptions.empty();
        rows_[subject.name] =
            row({"qzms" + subject.name, errorCell(subject, worst), argumentCell(subject, worst),
                 coverage + (isListed ? "; see the exceptions" : "")});
    }

    // Old rows are cleared even when nothing replaces them, so an exception that has gone from the
    // catalogue leaves the page as well.
    std::string &beyond = beyond_[function.record()], &closer = short_[function.record()];
    beyond.clear();
    closer.clear();
    for (const auto& [kindAndText, cells] : exceptional) {
        (kindAndText.first ? beyond : closer) +=
            row({"qzms" + function.record(), cells.levels, kindAndText.second, cells.errors,
                 cells.bound, cells.argument});
    }
    // This must come before write, whose processor line reads it. Writing after every function
    // keeps the finished ones if the survey is stopped.
    surveyedOn_[function.record()] = processor_;
    write();
}

// One processor if it surveyed every function on the page, or else each with its functions, the
// one that surveyed the most of them last.
std::string Report::processorLine() const {
    std::map<std::string, std::vector<std::string>> functionsOn;
    for (const Function* function : allFunctions()) {
        // Only functions with a row on the page count, judged by their first export.
        if (!rows_.contains(function->exports.front().name)) continue;
        const auto found = surveyedOn_.find(function->record());
        functionsOn[found == surveyedOn_.end() ? otherFunctionsOn_ : found->second].push_back(
            function->record());
    }
    if (functionsOn.size() <= 1) {
        return oneProcessor + (functionsOn.empty() ? processor_ : functionsOn.begin()->first) + ".";
    }
    // On a tie the name that sorts first wins. If A surveyed Sin and Cos and B surveyed Tan, the
    // line is "Processors: B for Tan; and A for the other functions."
    const auto most = std::max_element(
        functionsOn.begin(), functionsOn.end(),
        [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    std::string line = processors;
    for (const auto& [processor, records] : functionsOn) {
        if (processor == most->first) continue;
        line += processor + " for ";
        // Comparing addresses finds the last name, which works because `record` is a reference
        // into the vector itself.
        for (const std::string& record : records)
            line += record + (&record == &records.back() ? "; " : ", ");
    }
    return line + "and " + most->first + forTheOthers;
}

void Report::write() const {
    std::ofstream document(path_);
    document << introduction << "\n" << processorLine() << "\n\n";
    for (const auto& [heading, lines] :
         {std::pair{beyondHeading, &beyond_}, {shortHeading, &short_}}) {
        document << heading << "\n\n" << exceptionColumns;
        for (const auto& [name, text] : *lines) document << text;
        document << "\n";
    }

    document << tableHeading << "\n";
    std::set<std::string> families;
    for (const Function* function : allFunctions()) families.insert(function->family);
    for (const std::string& family : families) {
        document << "\n### " << family
                 << "\n\n| export | worst error | at | arguments tried |\n|---|---|---|---|\n";
        // Going through the catalogue keeps its order within a family. Exports not yet surveyed
        // are left out, and so are old rows whose export it no longer has.
        for (const Export* subject : allExports()) {
            const auto found = rows_.find(subject->name);
            if (subject->function->family == family && found != rows_.end())
                document << found->second;
        }
    }
}

}  // namespace qzm::test
