#pragma once

// The texts of the observation report that the observation file reader reads back. The report
// owns the format: the reader takes a value only under the label the writer puts at its place, so
// both use these texts and a renamed label stays readable. The header's project, borehole and
// extra code lines are those of the settlement report (settlement_report_labels.h).

#include <string_view>

namespace korvex::report {

// What the program line names after the version: it tells an observation file from a project file.
inline constexpr std::string_view kObservationDataTitle = "SETTLEMENT OBSERVATIONDATA";

inline constexpr std::string_view kPlateCodeLabel = "Code settlement plate :";

// The lines above each prediction table.
inline constexpr std::string_view kPredictedFillThicknessLabel = "Calculated fillthickness [m] :";
inline constexpr std::string_view kPredictedFillSettlementLabel =
    "Calculated settlement for fillthickness [m] :";
inline constexpr std::string_view kPredictedPrimVertLabel =
    "Calculated primary settlement Vertical flow [m] :";
inline constexpr std::string_view kPredictedPrimHorLabel =
    "Calculated primary settlement Horizontal flow [m] :";

inline constexpr std::string_view kReadingCountLabel = "Number of settlementdata :";

} // namespace korvex::report
