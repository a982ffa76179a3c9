#include "report/observation_report_layout.h"

#include "app/notice_line.h"
#include "observations/consolidation_handover.h"
#include "observations/measurement_table.h"
#include "report/header_texts.h"
#include "report/settlement_report_layout.h"
#include "state/module1.h"

namespace korvex::report {

namespace {

// The plate's predictions, reached through Module1::Predictions.
template <auto variable>
constexpr Place predicted{[](const Module1& st) -> Single { return st.Predictions.*variable; },
                          [](Module1& st, Single value) { st.Predictions.*variable = value; }};
template <auto array>
constexpr ColumnPlace predictedRows{
    [](const Module1& st, int row) -> Single { return (st.Predictions.*array)(row); },
    [](Module1& st, int row, Single value) { (st.Predictions.*array)(row) = value; }};

constexpr num::NumberPattern kPredictionPattern = "##0.000";
constexpr num::NumberPattern kSeriesPattern = "##0.0000";

// Both tables of predictions are written at the same times: the second is read against the first.
constexpr Column kInstantColumns[] = {
    {.tabs = 0, .place = predictedRows<&PlatePredictions::TPred>, .cell = Cell::RisingTime},
    {.tabs = 2, .place = predictedRows<&PlatePredictions::SHorIL>, .pattern = kPredictionPattern},
    {.tabs = 2, .place = predictedRows<&PlatePredictions::SVertIL>, .pattern = kPredictionPattern},
    {.tabs = 2,
     .place = predictedRows<&PlatePredictions::SHorVertIL>,
     .pattern = kPredictionPattern},
};
constexpr Column kGradualColumns[] = {
    {.tabs = 0, .place = predictedRows<&PlatePredictions::TPred>, .cell = Cell::SameTimeAsBefore},
    {.tabs = 2, .place = predictedRows<&PlatePredictions::SHorGL>, .pattern = kPredictionPattern},
    {.tabs = 2, .place = predictedRows<&PlatePredictions::SVertGL>, .pattern = kPredictionPattern},
    {.tabs = 2,
     .place = predictedRows<&PlatePredictions::SHorVertGL>,
     .pattern = kPredictionPattern},
};

// The window counts the readings up to the last settlement that is not 0: a last reading of 0
// would be on show but left out of every analysis, and dropped by the next save.
constexpr Column kReadingColumns[] = {
    {.tabs = 0, .place = rowsOf<&ObservationState::TObs>},
    {.tabs = 2,
     .place = rowsOf<&ObservationState::SObs>,
     .pattern = kReadingSettlementPattern,
     .cell = Cell::ReadLastNotZero},
};

// The rate analyses: the time of each reading beside what the analysis stored for it.
template <auto series>
constexpr Column kSeriesColumns[] = {
    {.tabs = 0, .place = rowsOf<&ObservationState::TObs>, .cell = Cell::Passed},
    {.tabs = 2, .place = rowsOf<series>, .pattern = kSeriesPattern, .cell = Cell::Passed},
};

// The window's printout keeps its predictions to one page's worth of rows.
constexpr int kPrintedPredictionRows = 16;

constexpr LayoutLine predictions(std::span<const Column> columns,
                                 StringArray<20> ReportLines::*buffer, bool printout) {
    const LayoutLine rows{
        TableRows{.columns = columns,
                  .rows = printout ? kPrintedPredictionRows : kObservedPredictionRows,
                  .keptIn = buffer,
                  .what = "time and the settlements of three kinds of flow"}};
    return printout ? rows.only({Output::ObservationPrintout})
                    : rows.allBut(Output::ObservationPrintout);
}

constexpr LayoutLine readings(std::span<const Column> columns,
                              StringArray<100> ReportLines::*buffer, int fewer,
                              std::string_view what) {
    return {TableRows{.columns = columns,
                      .count = at<&ObservationState::NObs>,
                      .fewer = fewer,
                      .keptIn = buffer,
                      .what = what}};
}

// Cv and Ch stand only beside the drainage they were found from.
constexpr Place kCvOverall{[](const Module1& st) {
    return currentDrainage(st, st, st).has_value() ? st.CvOverall : 0.0f;
}};
constexpr Place kChOverall{[](const Module1& st) {
    return currentDrainage(st, st, st).has_value() ? st.ChOverall : 0.0f;
}};

constexpr LayoutLine kLines[] = {
    blank().only({Output::Listing, Output::ListingPrintout, Output::ObservationPrintout}),
    {ProgramLine{" KORVEX version 3.0  ", "SETTLEMENT OBSERVATIONDATA", "+++"}},
    text(kNoticeLine),
    blank(),
    {HeaderTextLine{"Code settlement plate :", &HeaderTexts::plateCode, &Module1::PlateCode}},
    {HeaderTextLine{kProjectLabel, &HeaderTexts::projectName, &Module1::ProjectName, " "}},
    {HeaderTextLine{kBoreHoleLabel, &HeaderTexts::boreHole, &Module1::BoreHole}},
    {HeaderTextLine{kExtraCodeLabel, &HeaderTexts::extraCode, &Module1::ExtraCode}},
    ruleLine(74),

    text("1.   CALCULATED SETTLEMENTS FILL LAYER"),
    text("Instantaneous load"),
    value("Calculated fillthickness [m] :", predicted<&PlatePredictions::FillThickness>),
    value("Calculated settlement for fillthickness [m] :",
          predicted<&PlatePredictions::FillSettlement>),
    value("Calculated primary settlement Vertical flow [m] :",
          predicted<&PlatePredictions::SPrimVert>),
    value("Calculated primary settlement Horizontal flow [m] :",
          predicted<&PlatePredictions::SPrimHor>),
    text("Time\t\tHor.Flow\tVert.Flow\tHor.Vert.Flow"),
    text("days\t\tm\t\tm\t\tm"),
    predictions(kInstantColumns, &ReportLines::LinesConsolIL, false),
    predictions(kInstantColumns, &ReportLines::LinesConsolIL, true),
    blank(),

    // The same predictions under gradual loading: their values were read above.
    text("2.   CALCULATED SETTLEMENTS FILL LAYER"),
    text("Gradually load after Olson"),
    shown("Calculated fillthickness [m] :", predicted<&PlatePredictions::FillThickness>),
    shown("Calculated settlement for fillthickness [m] :",
          predicted<&PlatePredictions::FillSettlement>),
    shown("Calculated primary settlement Vertical flow [m] :",
          predicted<&PlatePredictions::SPrimVert>),
    shown("Calculated primary settlement Horizontal flow [m] :",
          predicted<&PlatePredictions::SPrimHor>),
    text("Time\t\tHor.Flow\tVert.Flow\tHor.Vert.Flow"),
    text("days\t\tm\t\tm\t\tm"),
    predictions(kGradualColumns, &ReportLines::LinesConsolGL, false),
    predictions(kGradualColumns, &ReportLines::LinesConsolGL, true),
    blank(),

    text("3.   OBSERVED FIELD SETTLEMENTS FILL LAYER"),
    LayoutLine{ValueLine{.label = "Number of settlementdata :",
                         .place = at<&ObservationState::NObs>,
                         .most = kMeasurementRows,
                         .counted = "settlementdata"}}
        .allBut(Output::ObservationPrintout),
    text("Time\t\tSettlements"),
    text("days\t\tm"),
    readings(kReadingColumns, &ReportLines::LinesObserved, 0,
             "the time and the settlement of a reading"),
    blank(),

    // The analyses are for reading: an opened file shows none until they are made again.
    text("4. RESULTS ASOAKA CALCULATION"),
    shown("Slope [-] :", at<&ObservationState::Beta1>),
    shown("Intercept [m] :", at<&ObservationState::Beta0>),
    shown("Correlation [-] :", at<&ObservationState::Correlation>),
    shown("Final settlement [m] :", at<&ObservationState::SFinal>),
    shown("Coefficient of consolidation overall for vertical flow [m2/s] :", kCvOverall),
    shown("Coefficient of consolidation overall for horizontal flow [m2/s] :", kChOverall)
        .only({Output::Listing, Output::ListingPrintout, Output::SavedListing}),
    shown("Ch - Overall [m2/s] :", kChOverall)
        .only({Output::ObservationFile, Output::ObservationPrintout}),

    // The t/s analysis stores the settlement over the time in m per day, so the heading says so.
    blank(),
    text("5. RESULTS t/s CALCULATION"),
    text("Time\t\t(s)ettlement/(t)ime"),
    text("days\t\t[m/day]"),
    readings(kSeriesColumns<&ObservationState::TSRatio>, &ReportLines::LinesTS, 0, {}),
    blank(),
    text("6. RESULTS ds/dt CALCULATION"),
    text("Time\t\tdsettlement/dtime"),
    text("days\t\t[m/day]"),
    readings(kSeriesColumns<&ObservationState::DsDt>, &ReportLines::LinesDsDt, 0, {}),
    // ds/log(dt) belongs to the step between a reading and the next: one row fewer.
    blank(),
    text("7. RESULTS ds/log(dt) CALCULATION"),
    text("Time\t\tdsettlement/log(dtime)"),
    text("days\t\t[m]"),
    readings(kSeriesColumns<&ObservationState::DsDlogt>, &ReportLines::LinesDsDlogt, 1, {}),
};

} // namespace

std::span<const LayoutLine> observationReportLayout() {
    return kLines;
}

} // namespace korvex::report
