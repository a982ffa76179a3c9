#pragma once

// The texts of the observation report that the observation file reader reads back. The report
// owns the format: the reader takes a value only under the label the writer puts at its place, so
// both use these texts and a renamed label stays readable. The header's project, borehole and
// extra code lines are those of the settlement report (settlement_report_labels.h).

#include <string_view>

namespace korvex::report {

struct ObservationFileLabels {
    // What the program line names after the version: it tells an observation file from a project
    // file.
    std::string_view dataTitle;
    std::string_view plateCode;
    // The lines above each prediction table.
    std::string_view predictedFillThickness;
    std::string_view predictedFillSettlement;
    std::string_view predictedPrimVert;
    std::string_view predictedPrimHor;
    std::string_view readingCount;
};

inline constexpr ObservationFileLabels kObservationFile{
    .dataTitle = "SETTLEMENT OBSERVATIONDATA",
    .plateCode = "Code settlement plate :",
    .predictedFillThickness = "Calculated fillthickness [m] :",
    .predictedFillSettlement = "Calculated settlement for fillthickness [m] :",
    .predictedPrimVert = "Calculated primary settlement Vertical flow [m] :",
    .predictedPrimHor = "Calculated primary settlement Horizontal flow [m] :",
    .readingCount = "Number of settlementdata :",
};

} // namespace korvex::report
