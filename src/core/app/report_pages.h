#pragma once

// How a printed report falls into pages. The printer starts a page when one is full; left at
// that, a page can end between a table's headings and its rows, and the rows on the next page
// stand without the stress or the units they belong to.

#include <span>
#include <string>
#include <vector>

namespace korvex {

// The rows at which the pages after the first begin, counted from 0 over the rows of all the lines
// in order; rowsOfLine holds the rows each line takes as laid out (a wrapped line takes several)
// and a page holds rowsPerPage rows. Rows read together begin a new page when they no longer fit
// on the page begun: the headings of a table with its first row of numbers, together with the
// lines just above the table that introduce it, up to the empty line above and at most four
// (section 13's stress, a section's title and what it says of the table), and the rows of one
// wrapped line. What alone takes more than a page fills whole pages.
std::vector<int> reportPageStarts(std::span<const std::string> lines,
                                  std::span<const int> rowsOfLine, int rowsPerPage);

} // namespace korvex
