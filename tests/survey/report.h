// The accuracy document.
#pragma once

#include <map>
#include <string>

#include "support/measurement.h"

namespace qzm::test {

class Report {
public:
    // The rows of an existing document stay until their exports are surveyed again.
    explicit Report(std::string path);

    // `coverage` says how many arguments were tried.
    void update(const Function& function, const Measurement& measurement,
                const std::string& coverage);

private:
    void write() const;

    std::string path_;
    // The main table by export, and the exceptions by function and type.
    std::map<std::string, std::string> rows_, exceptions_;
};

}  // namespace qzm::test
