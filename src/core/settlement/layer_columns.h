#pragma once

// The layer table of the settlement input window, described once per method: the window's
// headings and filling, the calculation's reading, the fitting helpers, section 1 of the report and
// the project file's reading all take their columns from here.

#include "app/number_text.h"
#include "app/vb_types.h"
#include "state/settlement_input_state.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

namespace korvex {

// What the calculation accepts in a column, beyond one number a cell.
enum class LayerRule {
    // The underside of each layer lies below the one above and below the surface.
    Level,
    // A soil mass outside 1 to 3 t/m3 only warns.
    SoilMass,
    Number,
    // A negative compression constant would make the layer rise under load.
    Compression,
    // Never read: the calculation computes C from the primed constants and writes it back.
    KoppejanC,
};

// One column of the table; the first stands in table column 1, after the row numbers.
struct LayerColumn {
    // The table's heading, which the refusals name too.
    std::string_view heading;
    SingleArray<21> SettlementInput::*array;
    LayerRule rule;
    // Section 1 of the report: the column's heading, its unit and the pattern of its values, which
    // stand after `reportTabs` tabs (the heading after one).
    std::string_view reportHeading;
    std::string_view reportUnit;
    num::NumberPattern reportPattern;
    int reportTabs;
    // The heading the table shows once a project was opened, where it differs: the one files have
    // always been read with.
    std::string_view openedHeading = {};
};

// The columns both methods show alike.
inline constexpr LayerColumn kLevelColumn{
    "LDepth(i)", &SettlementInput::LDepth, LayerRule::Level, "Depth", "  m", "##0.00", 0};
inline constexpr LayerColumn kSoilMassColumn{"Soilwet(i)",
                                             &SettlementInput::Soilwet,
                                             LayerRule::SoilMass,
                                             "Soilmasswet",
                                             "t/m3",
                                             "#0.00",
                                             1};
inline constexpr LayerColumn kPreconsolidationColumn{
    "Sigmac(i)", &SettlementInput::Sigmac, LayerRule::Number, "Pc", " kPa", "##0.00", 1,
    "SigmaC(i)"};

inline constexpr LayerColumn kBjerrumLayerColumns[] = {
    kLevelColumn,
    kSoilMassColumn,
    {"Cr(i)", &SettlementInput::Cr, LayerRule::Compression, "Cr", "-", "#0.0000", 2},
    {"e0(i)", &SettlementInput::e0, LayerRule::Number, "e0", " -", "#0.0000", 1},
    {"Cc(i)", &SettlementInput::Cc, LayerRule::Compression, "Cc", " -", "#0.0000", 1},
    {"ec(i)", &SettlementInput::ec, LayerRule::Number, "ec", "-", "#0.000", 1},
    kPreconsolidationColumn,
    {"Calpha (i)", &SettlementInput::Calpha, LayerRule::Compression, "Calpha", "-  ", "#0.0000", 1,
     "Calpha(i)"},
};

inline constexpr LayerColumn kKoppejanLayerColumns[] = {
    kLevelColumn,
    kSoilMassColumn,
    {"1/Cp(i)", &SettlementInput::InvCp, LayerRule::Compression, "1/Cp", "-", "#0.0000", 2},
    {"1/Cs(i)", &SettlementInput::InvCs, LayerRule::Compression, "1/Cs", " -", "#0.0000", 1},
    {"1/Cp'(i)", &SettlementInput::InvCp2, LayerRule::Compression, "1/Cp'", " -", "#0.0000", 1},
    {"1/Cs'(i)", &SettlementInput::InvCs2, LayerRule::Compression, "1/Cs'", "-", "#0.0000", 1},
    kPreconsolidationColumn,
    {"C(i)", &SettlementInput::CKoppejan, LayerRule::KoppejanC, "C", "-  ", "#0.0000", 1},
};

// A layer row of the window and of a file has one width whatever the method.
inline constexpr int kLayerColumnCount = static_cast<int>(std::size(kBjerrumLayerColumns));
static_assert(std::size(kKoppejanLayerColumns) == std::size(kBjerrumLayerColumns));

// The columns of the method (1 Terzaghi-Bjerrum, 2 Terzaghi-Koppejan) in table order; none
// before a method is chosen.
inline std::span<const LayerColumn> layerColumns(Integer method) {
    switch (method) {
    case 1:
        return kBjerrumLayerColumns;
    case 2:
        return kKoppejanLayerColumns;
    default:
        return {};
    }
}

// The columns the table shows before a method is chosen.
inline std::span<const LayerColumn> commonLayerColumns() {
    static constexpr LayerColumn columns[] = {kLevelColumn, kSoilMassColumn};
    return columns;
}

// Where the table shows an array: its table column and its description.
struct PlacedLayerColumn {
    int cell;
    const LayerColumn* description;
};

// The column of the array among the method's, or before a method is chosen among those every
// method shows alike.
inline PlacedLayerColumn findLayerColumn(Integer method, SingleArray<21> SettlementInput::*array) {
    std::span<const LayerColumn> columns = layerColumns(method);
    if (columns.empty()) {
        columns = commonLayerColumns();
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].array == array) {
            return {static_cast<int>(c) + 1, &columns[c]};
        }
    }
    throw std::logic_error("The layer table has no column for the array");
}

} // namespace korvex
