#pragma once

// The settlement and consolidation report as far as the project file reads it back: the header and
// sections 1 to 4, each the ordered list of its lines (report/report_layout.h), in
// settlement_report_layout.cpp. The report writes them for every output; the project file reader
// walks them for the project file. Sections 5 to 15 have builders of their own and are not read
// back.

#include "report/report_layout.h"

#include <span>
#include <string_view>

namespace korvex::report {

// The labels other code writes or looks for too: the header's, which the observation report
// shares, and those a checker of the printout types from.
inline constexpr std::string_view kProjectLabel = "Project:";
inline constexpr std::string_view kBoreHoleLabel = "Representative Borehole number:";
inline constexpr std::string_view kExtraCodeLabel = "Extra code:";
inline constexpr std::string_view kWatertableLabel = "Watertable vs reference level [m]:";
inline constexpr std::string_view kNewWatertableLabel = "New watertable vs reference level [m]:";
inline constexpr std::string_view kSection3Title = "RESULT LAYERTHICKNESS OF FILL";

// A part of the report that the project file reads back.
struct ReportSection {
    std::span<const LayoutLine> lines;
    // False: it starts on the line after the section before. True: the reader finds it by its
    // title, its first line, anywhere after the section before, as a section written after
    // section 15 must be; a file without that title (saved before the section was written) leaves
    // what the section reads back as a program just started holds it.
    bool foundByTitle = false;
};

std::span<const LayoutLine> reportHeaderLayout();
std::span<const LayoutLine> section1Layout();
std::span<const LayoutLine> section2Layout();
std::span<const LayoutLine> section3Layout();
std::span<const LayoutLine> section4Layout();

// The parts the project file reads back, in file order: the header and sections 1 to 4.
std::span<const ReportSection> projectFileSections();

} // namespace korvex::report
