#include "report/settlement_report_layout.h"

#include "app/notice_line.h"
#include "report/header_texts.h"
#include "settlement/layer_columns.h"
#include "state/module1.h"

namespace korvex::report {

namespace {

constexpr num::NumberPattern kScientific = "scientific";

// The layer arrays hold 20 layers.
constexpr int kMaxLayers = 20;

constexpr std::string_view kVersion = " KORVEX version 3.0  ";

bool methodChosen(const Module1& st) {
    return !layerColumns(st.Method).empty();
}

// A line of section 1's site input: two blanks between the label and the value, the line kept in
// LinesInput(element).
constexpr LayoutLine input(int element, std::string_view label, Place place) {
    return {ValueLine{.label = label, .place = place, .gap = "  ", .inputLine = element}};
}

constexpr LayoutLine kHeaderLines[] = {
    LayoutLine{ProgramLine{" KORVEX version 3.0 "}}.only({Output::Listing}),
    LayoutLine{ProgramLine{kVersion}}.only({Output::ListingPrintout, Output::MainMenuPrintout}),
    // The saved listing's "+++" marks the first line that the project file shares with it.
    LayoutLine{ProgramLine{kVersion, {}, "+++"}}.only({Output::SavedListing, Output::ProjectFile}),
    text(kNoticeLine),
    blank(),
    {HeaderTextLine{kProjectLabel, &HeaderTexts::projectName, &Module1::ProjectName, " "}},
    {HeaderTextLine{kBoreHoleLabel, &HeaderTexts::boreHole, &Module1::BoreHole}},
    {HeaderTextLine{kExtraCodeLabel, &HeaderTexts::extraCode, &Module1::ExtraCode}},
    ruleLine(74),
    blank(),
};

// The settlement input: levels, soil masses, fill steps and the layer table of the method.
constexpr LayoutLine kSection1Lines[] = {
    title(1, "INPUT PARAMETERS FOR SETTLEMENT CALCULATION"),
    {MethodLine{}},
    blank(),
    input(1, "Original groundlevel vs reference level [m]:", at<&SettlementInput::SurfaceLevel>),
    input(2, "Surface level required vs reference level [m]:",
          at<&SettlementInput::SurfaceLevelRequired>),
    // The level typed, as every output echoes it: the calculation replaces Watertable by the new
    // level, and a checker who types the printed site must get the printed results.
    input(3, kWatertableLabel, at<&SettlementInput::WatertableInput>),
    input(4, kNewWatertableLabel, at<&SettlementInput::NewWatertable>),
    input(5, "Settlement time [days]:", at<&SettlementInput::SettlementTime>),
    blank(6),
    input(7, "Soil mass of fill [t/m3]:", at<&SettlementInput::SoilmassFill>),
    input(8, "Soil mass of fill saturized [t/m3]:", at<&SettlementInput::SoilmassFillSat>),
    input(9, "Average soil mass [t/m3]:", at<&SettlementInput::SoilmassAvg>),
    input(10, "Average soil mass saturized [t/m3]:", at<&SettlementInput::SoilmassAvgSat>),
    blank(11),
    input(12, "Increment Fill layers [m]:", at<&SettlementInput::FillIncrement>),
    input(13, "Number of Fill layers [-]:", at<&SettlementInput::NFillLayers>),
    {ValueLine{.label = "Number of Layers [m]:",
               .place = at<&SettlementInput::NLayers>,
               .gap = "  ",
               .inputLine = 14,
               .most = kMaxLayers,
               .counted = "layers"}},
    blank(),
    LayoutLine{LayerHeadingLine{}}.when(methodChosen),
    LayoutLine{LayerUnitsLine{}}.when(methodChosen),
    ruleLine(71).when(methodChosen),
    LayoutLine{LayerRows{}}.when(methodChosen),
    blank().when(methodChosen),
};

// Section 2's layer rows. Ch Extra fill and Cv Extra fill are the preload's, which the project
// file does not keep: the preload's Ch of a layer counts only while the layer is drained, and no
// layer of a reopened project is; the preload's Cv is one of its results.
constexpr Column kConsolidationColumns[] = {
    {.tabs = 0, .cell = Cell::RowNumber},
    {.tabs = 2, .place = rowsOf<&ConsolidationState::Cv>, .pattern = kScientific},
    {.tabs = 1,
     .place = rowsOf<&PreloadState::ChExtraFill>,
     .pattern = kScientific,
     .cell = Cell::Passed},
    {.tabs = 1,
     .place = rowsOf<&PreloadResults::CvExtraFill>,
     .pattern = kScientific,
     .cell = Cell::Passed},
};
constexpr Column kListingConsolidationColumns[] = {
    {.tabs = 0, .cell = Cell::RowNumber},
    {.tabs = 1, .place = rowsOf<&ConsolidationState::Cv>, .pattern = kScientific},
    {.tabs = 2,
     .place = rowsOf<&PreloadState::ChExtraFill>,
     .pattern = kScientific,
     .cell = Cell::Passed},
    {.tabs = 2,
     .place = rowsOf<&PreloadResults::CvExtraFill>,
     .pattern = kScientific,
     .cell = Cell::Passed},
};

// The listing on screen and the printouts write the averages of Cv and Ch with "[-]" for their
// unit; the files with "[m2/s]". The listing on screen writes them in scientific form.
constexpr std::string_view kCvAvgUnitless =
    "(Averaged) Coefficient of consolidation for vertical flow of porewater [-] :";
constexpr std::string_view kChAvgUnitless =
    "Coefficient of consolidation for horizontal flow of porewater [-] :";

// The consolidation input and the per-layer coefficients of the extra-fill calculation.
constexpr LayoutLine kSection2Lines[] = {
    title(2, "INPUT PARAMETERS CONSOLIDATION"),
    value("Degree of Consolidation Horizontal flow [-] :", at<&ConsolidationState::DegreeCons>),
    value("Time for consolidationperiod [days] :", at<&ConsolidationState::ConsolidationPeriod>),
    value("Draindiameter [m] :", at<&ConsolidationState::DrainDiameter>),
    value("Rest settlement accepted [m] :", at<&ConsolidationState::RestSettlement>),
    value("Construction time Fill work [days] :", at<&ConsolidationState::ConstructionTime>),
    value("Total Area of drainwork [m2] :", at<&ConsolidationState::DrainArea>),
    // The settlement calculation writes the layers' thickness here.
    shown("Total thickness of drainpath  [m] :", at<&ConsolidationState::DrainPath>)
        .only({Output::Listing}),
    shown("Total thickness of drainpath [m] :", at<&ConsolidationState::DrainPath>)
        .allBut(Output::Listing),
    value("Total thickness of soil layers [m] :", at<&ConsolidationState::SoilThickness>),
    blank(),
    LayoutLine{ValueLine{.label = kCvAvgUnitless,
                         .place = at<&ConsolidationState::CvAvg>,
                         .pattern = kScientific}}
        .only({Output::Listing}),
    value(kCvAvgUnitless, at<&ConsolidationState::CvAvg>)
        .only({Output::ListingPrintout, Output::MainMenuPrintout}),
    LayoutLine{ValueLine{.label = "(Averaged) Coefficient of consolidation for vertical flow of "
                                  "porewater [m2/s] :",
                         .place = at<&ConsolidationState::CvAvg>,
                         .otherLabel = kCvAvgUnitless}}
        .only({Output::SavedListing, Output::ProjectFile}),
    LayoutLine{ValueLine{.label = kChAvgUnitless,
                         .place = at<&ConsolidationState::ChAvg>,
                         .pattern = kScientific}}
        .only({Output::Listing}),
    value(kChAvgUnitless, at<&ConsolidationState::ChAvg>)
        .only({Output::ListingPrintout, Output::MainMenuPrintout}),
    LayoutLine{ValueLine{.label = "Coefficient of consolidation for horizontal flow of porewater "
                                  "[m2/s] :",
                         .place = at<&ConsolidationState::ChAvg>,
                         .otherLabel = kChAvgUnitless}}
        .only({Output::SavedListing, Output::ProjectFile}),
    value("Timefactor for vertical and horizontal flow(only valid if an EOP calculation has been "
          "peformed) [-] :",
          at<&ConsolidationState::TimeFactor>),
    blank(),
    text("Layer\tCv(i)\t\tCh Extra fill\tCv Extra fill").only({Output::Listing}),
    text("Layer\t\tCv(i)\t\tCh Extra fill\tCv Extra fill").allBut(Output::Listing),
    text("Number\t[m/s]\t\t[m/s]\t\t[m/s]"),
    LayoutLine{TableRows{.columns = kListingConsolidationColumns,
                         .count = at<&SettlementInput::NLayers>,
                         .what = "layer"}}
        .only({Output::Listing}),
    LayoutLine{TableRows{.columns = kConsolidationColumns,
                         .count = at<&SettlementInput::NLayers>,
                         .what = "layer"}}
        .allBut(Output::Listing),
    blank(),
};

// Written as the Single it would be stored as: 0.3 - 0.5 reads "-.2", not the double's
// "-.199999988079071".
constexpr Place kEffectiveFill{[](const Module1& st) {
    return num::toSingle(static_cast<double>(st.FillThickness) - st.FillSettlement);
}};

// The fill thickness for the required surface level; three lines of section 1 again.
constexpr LayoutLine kSection3Lines[] = {
    title(3, kSection3Title),
    text("The calculation of the necessary layerthickness for the required surface level is "
         "based"),
    text("on the theory of soil stresses and oedometertests."),
    text("For this part of the calculation Consolidation is not included. So the calculation of "
         "the"),
    text("Fill layer thickness is based on the Log-Time lines without the reduction of "
         "settlements"),
    text("due to the vertical (and horizontal) flow of the pore water."),
    blank(),
    {RepeatedInputLine{1}},
    {RepeatedInputLine{2}},
    {RepeatedInputLine{5}},
    blank(),
    value("Calculated Fillthickness [m] :", at<&SettlementResults::FillThickness>),
    value("Calculated Settlement for the Fillthickness [m] :",
          at<&SettlementResults::FillSettlement>),
    shown("Effective Fillthickness [m] :", kEffectiveFill),
    blank(),
};

// The two points of the log-time lines.
constexpr LayoutLine kSection4Lines[] = {
    title(4, "CALCULATED SETTLEMENTPOINTS Log-Time LINES"),
    value("Setttlement after 10 days [m] :", at<&SettlementResults::S10Cons>),
    value("Settlement after 10 000 days [m] :", at<&SettlementResults::S10000Cons>),
    blank(),
};

constexpr ReportSection kProjectFileSections[] = {
    {kHeaderLines}, {kSection1Lines}, {kSection2Lines}, {kSection3Lines}, {kSection4Lines},
};

} // namespace

std::span<const LayoutLine> reportHeaderLayout() {
    return kHeaderLines;
}
std::span<const LayoutLine> section1Layout() {
    return kSection1Lines;
}
std::span<const LayoutLine> section2Layout() {
    return kSection2Lines;
}
std::span<const LayoutLine> section3Layout() {
    return kSection3Lines;
}
std::span<const LayoutLine> section4Layout() {
    return kSection4Lines;
}

std::span<const ReportSection> projectFileSections() {
    return kProjectFileSections;
}

} // namespace korvex::report
