// The public header tells a caller which results may depend on an element's neighbours, and the
// catalogue tells the tests, which hold each export to its mark. The two must agree. The header
// also names each breach of a level's limit that the accuracy document lists.
//
// An export's notes are the comment just above its group of declarations, and the comments that
// open its section (all but the last before the section's first declaration).

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

#ifdef QZMEL_HEADER_PATH

struct Section {
    std::string opening;
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;  // comment, names
};

std::vector<Section> sectionsOf(const std::string& header) {
    const std::string exportStart = "QZMEL_API StatusCode qzms";
    std::vector<Section> sections(1);
    std::vector<std::string> pending;
    bool inGroup = false;
    for (size_t at = 0; at < header.size();) {
        const size_t comment = header.find("/*", at), declaration = header.find(exportStart, at);
        if (comment == std::string::npos && declaration == std::string::npos) break;
        if (comment < declaration) {
            const size_t end = header.find("*/", comment);
            const std::string text = header.substr(comment, end - comment);
            if (text.starts_with("/* ---")) {
                sections.emplace_back();
                pending.clear();
            } else {
                pending.push_back(text);
            }
            inGroup = false;
            at = end + 2;
            continue;
        }
        const size_t nameStart = declaration + exportStart.size();
        const std::string name = header.substr(nameStart, header.find('(', nameStart) - nameStart);
        Section& section = sections.back();
        if (!inGroup) {
            std::string own;
            if (section.groups.empty() && pending.size() > 1) {
                for (size_t k = 0; k + 1 < pending.size(); ++k) section.opening += pending[k];
                pending.erase(pending.begin(), pending.end() - 1);
            }
            for (const std::string& text : pending) own += text;
            section.groups.push_back({own, {}});
            pending.clear();
            inGroup = true;
        }
        section.groups.back().second.push_back(name);
        at = nameStart;
    }
    return sections;
}

bool mentionsNeighbours(const std::string& text) {
    return text.find("neighbour") != std::string::npos;
}

bool isMarked(const Export& subject) {
    return subject.has(ByBlock) || subject.has(ByBlockWhenDirected) ||
           subject.has(ByBlockOnSomeProcessors);
}

std::string contentsOf(const char* path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each export's notes, by its name without the prefix.
std::map<std::string, std::string> notesOf(const std::vector<Section>& sections) {
    std::map<std::string, std::string> notes;
    for (const Section& section : sections) {
        for (const auto& [comment, names] : section.groups) {
            for (const std::string& name : names) notes[name] = section.opening + comment;
        }
    }
    return notes;
}

TEST(Header, SaysWhichResultsMayDependOnTheNeighbours) {
    const std::vector<Section> sections = sectionsOf(contentsOf(QZMEL_HEADER_PATH));
    std::map<std::string, std::string> notes = notesOf(sections);
    std::map<std::string, const Export*> catalogue;
    for (const Export* subject : allExports()) catalogue[subject->name] = subject;
    ASSERT_EQ(notes.size(), catalogue.size());

    for (const auto& [name, subject] : catalogue) {
        ASSERT_TRUE(notes.contains(name)) << name;
        if (isMarked(*subject)) {
            EXPECT_TRUE(mentionsNeighbours(notes[name])) << name << " may depend on its neighbours";
        }
    }
    // A comment that speaks of neighbours covers at least one export that may depend on them.
    const auto anyMarked = [&](const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            if (isMarked(*catalogue.at(name))) return true;
        }
        return false;
    };
    for (const Section& section : sections) {
        std::vector<std::string> all;
        for (const auto& [comment, names] : section.groups) {
            all.insert(all.end(), names.begin(), names.end());
            if (mentionsNeighbours(comment)) {
                EXPECT_TRUE(anyMarked(names)) << comment;
            }
        }
        if (mentionsNeighbours(section.opening)) {
            EXPECT_TRUE(anyMarked(all)) << section.opening;
        }
    }
}

// The cells of a table row in the accuracy document, without the outer bars.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (size_t k = 1; k < line.size(); ++k) {
        if (line[k] == '\\' && k + 1 < line.size() && line[k + 1] == '|') {
            cell += line[++k];
        } else if (line[k] == '|') {
            cells.push_back(cell.substr(1, cell.size() - 2));
            cell.clear();
        } else {
            cell += line[k];
        }
    }
    return cells;
}

std::vector<std::string> listOf(const std::string& cell) {
    std::vector<std::string> items;
    for (size_t at = 0; at < cell.size();) {
        const size_t end = std::min(cell.find(", ", at), cell.size());
        items.push_back(cell.substr(at, end - at));
        at = end + 2;
    }
    return items;
}

// An export that breaks its level's limit in a measured region says so in its comment, with the
// figure that the accuracy document gives; one that has no bound in some region speaks of its
// error there.
TEST(Header, NamesEachBreachOfALevelsLimitAtItsExport) {
    const std::map<std::string, std::string> notes =
        notesOf(sectionsOf(contentsOf(QZMEL_HEADER_PATH)));
    std::istringstream document(contentsOf(QZMEL_ACCURACY_PATH));
    bool inBreaches = false;
    size_t rows = 0;
    for (std::string line; std::getline(document, line);) {
        if (line.starts_with("## ")) inBreaches = line == "## Beyond the level's limit";
        if (!inBreaches || !line.starts_with("| qzms")) continue;
        ++rows;
        // function, levels, where, worst errors, bound, at
        const std::vector<std::string> cells = cellsOf(line);
        ASSERT_EQ(cells.size(), 6u) << line;
        const std::vector<std::string> levels = listOf(cells[1]), errors = listOf(cells[3]);
        for (size_t k = 0; k < levels.size(); ++k) {
            const std::string name = cells[0].substr(4) + "_" + levels[k];
            ASSERT_TRUE(notes.contains(name)) << name;
            const std::string said = errors.size() == levels.size() ? errors[k] : "error";
            EXPECT_NE(notes.at(name).find(said), std::string::npos)
                << name << " breaks its limit where " << cells[2]
                << ", and its comment does not say " << said;
        }
    }
    EXPECT_GT(rows, 0u) << "the accuracy document lists no breaches";
}

#else

TEST(Header, SaysWhichResultsMayDependOnTheNeighbours) {
    GTEST_SKIP() << "the header is checked in the native build, which reads the source tree";
}

#endif

}  // namespace
}  // namespace qzm::test
