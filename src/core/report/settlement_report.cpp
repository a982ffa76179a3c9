#include "report/settlement_report.h"

#include "app/notice_line.h"
#include "report/report_section_15.h"
#include "report/report_sections_12_to_14.h"
#include "report/report_sections_3_to_6.h"
#include "report/report_sections_7_to_11.h"
#include "report/settlement_report_labels.h"
#include "settlement/layer_columns.h"
#include "state/module1.h"

#include <span>
#include <string>

namespace korvex::report {

namespace {

// ---- Header ----

struct HeaderVariant {
    Output output;
    const char* afterProgramLabel;
};

// The trailing blanks differ by output; the saved listing's "+++" marks the first line that the
// project file shares with it.
constexpr HeaderVariant kHeaderVariants[] = {
    {Output::Listing, " KORVEX version 3.0 "},
    {Output::ListingPrintout, " KORVEX version 3.0  "},
    {Output::SavedListing, " KORVEX version 3.0  +++"},
    {Output::MainMenuPrintout, " KORVEX version 3.0  "},
    {Output::ProjectFile, " KORVEX version 3.0  +++"},
};

// ---- Section 1 ----

// The project file is read back: it keeps every layer input so that it reads back as the Single
// it was (a value its pattern would round is written in full). The other outputs show the
// pattern text.
struct Section1Variant {
    Output output;
    bool exactLayerValues;
};
constexpr Section1Variant kSection1Variants[] = {
    {Output::Listing, false},      {Output::ListingPrintout, false},
    {Output::SavedListing, false}, {Output::MainMenuPrintout, false},
    {Output::ProjectFile, true},
};

// A layer input by its pattern, in full where the output keeps it exactly.
struct LayerValue {
    Single value;
    num::NumberPattern pattern;
    bool exact;
    void appendTo(std::string& text) const {
        if (exact) {
            num::appendExactPatternText(text, value, pattern);
        } else {
            num::appendPatternText(text, value, pattern);
        }
    }
};

LayerValue layerValue(const ReportWriter& out, Single value, num::NumberPattern formatPattern) {
    return {value, formatPattern, forOutput(kSection1Variants, out.output()).exactLayerValues};
}

// The units line (layer 0) or a layer's row of the table, each column after its tabs.
struct LayerTableLine {
    std::span<const LayerColumn> columns;
    const Module1& st;
    int layer;
    bool exact;
    void appendTo(std::string& text) const {
        for (const LayerColumn& column : columns) {
            tabs(column.reportTabs).appendTo(text);
            if (layer == 0) {
                text.append(column.reportUnit);
            } else {
                LayerValue{(st.*column.array)(layer), column.reportPattern, exact}.appendTo(text);
            }
        }
    }
};

void writeLayerTable(ReportWriter& out, const Module1& st, std::span<const LayerColumn> columns) {
    const bool exact = forOutput(kSection1Variants, out.output()).exactLayerValues;
    out.line(layerTableHeading(columns));
    out.line(LayerTableLine{columns, st, 0, exact});
    out.rule(71);
    for (int i = 1; i <= st.NLayers; ++i) {
        out.row(&ReportLines::LinesLayers, i, LayerTableLine{columns, st, i, exact});
    }
    out.empty();
}

} // namespace

std::string layerTableHeading(std::span<const LayerColumn> columns) {
    std::string heading;
    for (const LayerColumn& column : columns) {
        if (!heading.empty()) {
            heading += tab;
        }
        heading += column.reportHeading;
    }
    return heading;
}

namespace {

// ---- Section 2 ----

struct Section2Variant {
    Output output;
    const char* drainPathLabel;
    std::string_view cvAvgLabel;
    std::string_view chAvgLabel;
    bool averagesScientific;
    int tabsAfterLayerHead;
    int tabsAfterLayerNumber;
    int tabsBetweenValues;
};

constexpr Section2Variant kSection2Variants[] = {
    {Output::Listing, "Total thickness of drainpath  [m] :", kCvAvgUnitlessLabel,
     kChAvgUnitlessLabel, true, 1, 1, 2},
    {Output::ListingPrintout, "Total thickness of drainpath [m] :", kCvAvgUnitlessLabel,
     kChAvgUnitlessLabel, false, 2, 2, 1},
    {Output::SavedListing, "Total thickness of drainpath [m] :", kCvAvgLabel, kChAvgLabel, false, 2,
     2, 1},
    {Output::MainMenuPrintout, "Total thickness of drainpath [m] :", kCvAvgUnitlessLabel,
     kChAvgUnitlessLabel, false, 2, 2, 1},
    {Output::ProjectFile, "Total thickness of drainpath [m] :", kCvAvgLabel, kChAvgLabel, false, 2,
     2, 1},
};

} // namespace

void writeReportHeader(ReportWriter& out, const HeaderTexts& header) {
    out.line(kProgramLabel, forOutput(kHeaderVariants, out.output()).afterProgramLabel);
    out.line(kNoticeLine);
    out.empty();
    out.line(kProjectLabel, " ", header.projectName);
    out.line(kBoreHoleLabel, header.boreHole);
    out.line(kExtraCodeLabel, header.extraCode);
    out.rule(74);
    out.empty();
}

void writeSection1(ReportWriter& out, const Module1& st) {
    out.line("1.   ", kSection1Title);
    if (st.Method == 1) {
        out.line(kBjerrumMethodLabel, " (Anglosaxon method)");
    }
    if (st.Method == 2) {
        out.line(kKoppejanMethodLabel, " (Dutch method)");
    }
    out.empty();

    const auto input = [&](int element, auto... pieces) {
        out.row(&ReportLines::LinesInput, element, pieces...);
    };
    // Two blanks between a label and its value.
    const auto labelled = [&](int element, std::string_view label, const auto& value) {
        input(element, label, "  ", value);
    };
    labelled(1, kSurfaceLevelLabel, plain(st.SurfaceLevel));
    labelled(2, kSurfaceLevelRequiredLabel, plain(st.SurfaceLevelRequired));
    // The level typed, as every output echoes it: the calculation replaces Watertable by the new
    // level, and a checker who types the printed site must get the printed results.
    labelled(3, kWatertableLabel, plain(st.WatertableInput));
    labelled(4, kNewWatertableLabel, plain(st.NewWatertable));
    labelled(5, kSettlementTimeLabel, plain(st.SettlementTime));
    input(6);
    labelled(7, kSoilmassFillLabel, plain(st.SoilmassFill));
    labelled(8, kSoilmassFillSatLabel, plain(st.SoilmassFillSat));
    labelled(9, kSoilmassAvgLabel, plain(st.SoilmassAvg));
    labelled(10, kSoilmassAvgSatLabel, plain(st.SoilmassAvgSat));
    input(11);
    labelled(12, kFillIncrementLabel, plain(st.FillIncrement));
    labelled(13, kNFillLayersLabel, plain(st.NFillLayers));
    labelled(14, kNLayersLabel, plain(st.NLayers));
    out.empty();

    if (const std::span<const LayerColumn> columns = layerColumns(st.Method); !columns.empty()) {
        writeLayerTable(out, st, columns);
    }
}

void writeSection2(ReportWriter& out, Module1& st) {
    const Section2Variant& v = forOutput(kSection2Variants, out.output());
    const auto average = [&](std::string_view label, Single value) {
        if (v.averagesScientific) {
            out.line(label, pattern(value, "scientific"));
        } else {
            out.line(label, plain(value));
        }
    };
    out.line("2.   ", kSection2Title);
    out.line(kDegreeConsLabel, plain(st.DegreeCons));
    out.line(kConsolidationPeriodLabel, plain(st.ConsolidationPeriod));
    out.line(kDrainDiameterLabel, plain(st.DrainDiameter));
    out.line(kRestSettlementLabel, plain(st.RestSettlement));
    out.line(kConstructionTimeLabel, plain(st.ConstructionTime));
    out.line(kDrainAreaLabel, plain(st.DrainArea));
    out.line(v.drainPathLabel, plain(st.DrainPath));
    out.line(kSoilThicknessLabel, plain(st.SoilThickness));
    out.empty();
    average(v.cvAvgLabel, st.CvAvg);
    average(v.chAvgLabel, st.ChAvg);
    out.line(kTimeFactorLabel, plain(st.TimeFactor));
    out.empty();
    out.line("Layer", tabs(v.tabsAfterLayerHead), "Cv(i)", tabs(2), "Ch Extra fill", tab,
             "Cv Extra fill");
    out.line("Number", tab, "[m/s]", tabs(2), "[m/s]", tabs(2), "[m/s]");
    for (int i = 1; i <= st.NLayers; ++i) {
        // An undrained layer has no extra-fill Ch. The state itself is cleared, not only the
        // printed value, so every later output and reader agrees with what was reported.
        if (st.Drained(i) == 0) {
            st.ChExtraFill(i) = 0;
        }
        out.line(plain(i), tabs(v.tabsAfterLayerNumber), layerValue(out, st.Cv(i), "scientific"),
                 tabs(v.tabsBetweenValues), layerValue(out, st.ChExtraFill(i), "scientific"),
                 tabs(v.tabsBetweenValues), layerValue(out, st.CvExtraFill(i), "scientific"));
    }
    out.empty();
}

void writeSettlementReport(ReportWriter& out, Module1& st, const HeaderTexts& header) {
    writeReportHeader(out, header);
    writeSection1(out, st);
    writeSection2(out, st);
    writeSection3(out, st);
    writeSection4(out, st);
    writeSection5(out, st);
    writeSection6(out, st);
    writeSection7(out, st);
    writeSection8(out, st);
    writeSection9(out, st);
    writeSection10(out, st);
    writeSection11(out, st);
    writeSection12(out, st);
    writeSection13(out, st);
    writeSection14(out, st);
    writeSection15(out, st);
}

} // namespace korvex::report
