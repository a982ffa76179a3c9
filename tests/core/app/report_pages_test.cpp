#include "app/report_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvex::test {
namespace {

TEST(ReportPages, HeadingsStayOnThePageOfTheirTableFirstRow) {
    // A block of section 13 and the start of a preload block of section 15, whose headings stand
    // inside its table. Kept together: lines 2 to 6 (the stress, the headings and the first row),
    // 8 and 9 (the rule and the totals), 11 to 13.
    const std::vector<std::string> lines = {
        "13.   SETTLEMENTS",
        "",
        "Stress [kPa] :  80",
        "Layerthickness\t1 day\t\t10 days",
        "m\t\tm\t\tm",
        "",
        "1.38\t\t-0.063\t\t-0.10",
        "2.50\t\t0.25\t\t0.00",
        "______\t\t______\t\t______",
        "10.00\t\t0.188\t\t-0.10",
        "",
        "Preload [m] : .5\tTotal thickness Fill  + Preload [m] : .8",
        "Time\t\tHor.Flow",
        " 10\t\t-0.347",
        " 20\t\t0.00",
    };
    struct Case {
        const char* name;
        int rowsPerPage;
        std::vector<int> rowsOfLine;
        std::vector<int> pageStarts;
    };
    const std::vector<int> oneRowEach(lines.size(), 1);
    std::vector<int> line7Wrapped = oneRowEach;
    line7Wrapped[7] = 3;
    const Case cases[] = {
        // Filled row by row the pages would begin at 6 and 12: at "1.38", below its headings, and
        // at "Time", below its preload.
        {"six rows a page", 6, oneRowEach, {2, 8, 14}},
        // The stress block is longer than a page: it fills whole pages; the preload block moves.
        {"four rows a page", 4, oneRowEach, {4, 8, 11}},
        {"three rows a page", 3, oneRowEach, {3, 6, 8, 11, 14}},
        // Line 7 wraps onto three rows, rows 7 to 9, which go to the next page together.
        {"a wrapped line", 6, line7Wrapped, {2, 7, 13}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reportPageStarts(lines, c.rowsOfLine, c.rowsPerPage), c.pageStarts) << c.name;
    }
}

// Left at its headings alone, a table would leave its section's title and load at the foot of the
// page before: with five rows a page, filled row by row, the page would begin at "Time".
TEST(ReportPages, ASectionTitleStaysWithTheTableItIntroduces) {
    const std::vector<std::string> lines = {
        "x\t1",
        "",
        "11.   DEGREE OF CONSOLIDATION",
        "Gradually load after Olson",
        "Time\t\tHor.Flow",
        "days\t\tm",
        " 10\t\t0.00",
    };
    EXPECT_EQ(reportPageStarts(lines, std::vector<int>(lines.size(), 1), 5), std::vector<int>{2});
}

} // namespace
} // namespace korvex::test
