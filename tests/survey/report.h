// The accuracy document.
#pragma once

#include <map>
#include <string>

#include "support/measurement.h"

namespace qzm::test {

class Report {
public:
    // The rows of an existing document stay until their exports are surveyed again, and so does
    // the processor that surveyed them.
    explicit Report(std::string path);

    // `coverage` says how many arguments were tried.
    void update(const Function& function, const Measurement& measurement,
                const std::string& coverage);

private:
    void readProcessors(std::string list);
    std::string processorLine() const;
    void write() const;

    std::string path_, processor_;
    // The main table by export; the exceptions by function, those that break their level's limit
    // apart from those that only miss the export's closer figure.
    std::map<std::string, std::string> rows_, beyond_, short_;
    // Which processor surveyed each function, where it is not the one that surveyed the others.
    std::map<std::string, std::string> surveyedOn_;
    std::string otherFunctionsOn_;
};

}  // namespace qzm::test
