#include "app/report_pages.h"

#include "app/number_text.h"
#include "app/tab_stops.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace korvex {

namespace {

// At most this many lines above a table introduce it (section 7's title, its load and its two
// primary settlements); of a longer text above a table only its last lines go with it.
constexpr std::size_t kIntroductionLines = 4;

bool introducesTable(std::string_view line) {
    return !separatesTableRows(line) && line.find('\t') == std::string_view::npos;
}

// A table's row of values begins with a number; its headings begin with a word, a unit or a tab.
bool beginsWithNumber(std::string_view line) {
    const std::size_t tab = line.find('\t');
    return tab != std::string_view::npos && num::readFieldNumber(line.substr(0, tab)).isNumber();
}

// For each line, the last line that must stand on its page with it (itself when none follows).
std::vector<std::size_t> keptTogether(std::span<const std::string> lines) {
    std::vector<std::size_t> lastKept(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lastKept[i] = i;
    }
    for (std::size_t first = 0; first < lines.size();) {
        if (lines[first].find('\t') == std::string::npos) {
            ++first;
            continue;
        }
        const std::size_t end = tableEnd(lines, first);
        // Headings can stand inside a table too: section 15 names each preload above its rows.
        std::size_t headings = first;
        for (std::size_t i = first; i < end; ++i) {
            if (!beginsWithNumber(lines[i])) {
                continue;
            }
            std::size_t from = headings;
            while (from < i && separatesTableRows(lines[from])) {
                ++from;
            }
            // The lines that introduce the table go with it, up to the empty line above: a
            // section's title must not end a page whose next begins with its table.
            if (from == first) {
                while (from > 0 && first - from < kIntroductionLines &&
                       introducesTable(lines[from - 1])) {
                    --from;
                }
            }
            if (from < i) {
                lastKept[from] = i;
            }
            headings = i + 1;
        }
        first = end;
    }
    return lastKept;
}

} // namespace

std::vector<int> reportPageStarts(std::span<const std::string> lines,
                                  std::span<const int> rowsOfLine, int rowsPerPage) {
    rowsPerPage = std::max(rowsPerPage, 1);
    const std::vector<std::size_t> lastKept = keptTogether(lines);
    std::vector<int> starts;
    int row = 0;
    int onPage = 0;
    for (std::size_t i = 0; i < lines.size() && i < rowsOfLine.size(); ++i) {
        int together = 0;
        for (std::size_t k = i; k <= lastKept[i] && k < rowsOfLine.size(); ++k) {
            together += rowsOfLine[k];
        }
        if (onPage > 0 && onPage + together > rowsPerPage && together <= rowsPerPage) {
            starts.push_back(row);
            onPage = 0;
        }
        for (int r = 0; r < rowsOfLine[i]; ++r) {
            if (onPage == rowsPerPage) {
                starts.push_back(row);
                onPage = 0;
            }
            ++onPage;
            ++row;
        }
    }
    return starts;
}

} // namespace korvex
