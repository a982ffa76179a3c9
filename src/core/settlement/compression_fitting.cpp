/*
 * Fills or corrects columns of the input window's layer grid Fg1 and builds the window's two help
 * texts. Each public action reads the cells it needs through a LayerRefusals, which turns every
 * refused cell or unusable fitted value into a kept reason and remembers the first refused cell.
 * Only when show finds no reason does the action write the grid, so a refusal leaves every layer
 * untouched. The two fits first check the layer count typed in Text7 and then take rows 1 to n;
 * the density correction walks every grid row. Values are rounded into Single before they are
 * written, so the grid shows the number as it would be stored.
 */
#include "settlement/compression_fitting.h"

#include "app/application.h"
#include "app/input_reading.h"
#include "app/number_text.h"
#include "settlement/form1_settlement_input.h"
#include "settlement/layer_columns.h"
#include "state/module1.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace korvex {

namespace {

// Puts CR LF between lines but not after the last: an empty vector gives an empty string and one
// line comes back unchanged.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

// The layer count of the input window's box. The per-layer arrays and the table hold 20 layers:
// a larger (or a negative) count is refused before it reaches the shared state.
std::optional<Integer> layerCount(Application& app, const Form1& form) {
    const double count = num::countFromText(form.Text7);
    // Both ends are inclusive, so 1 and kLayerRows pass; the count is checked as a double before
    // the cast, so no out-of-range value is converted.
    if (count < 1 || count > Form1::kLayerRows) {
        showRefusal(app, InputRefusal("Number of Layers [-]: value between 1 and 20.",
                                      vbExclamation, fieldOf(boxNamed(Form1::boxes(), "Text7"))));
        return std::nullopt;
    }
    return static_cast<Integer>(count);
}

// A fit or a correction is one action: it looks at every layer, collects why each refused layer
// cannot be used, and writes nothing unless no layer was refused.
class LayerRefusals {
public:
    explicit LayerRefusals(std::string action) : action_(std::move(action)) {}

    // The number in a cell, or nothing when the cell is refused (the reason is kept).
    std::optional<double> cell(const Grid& grid, int layer, const PlacedLayerColumn& column) {
        // readCell throws InputRefusal for a cell that is not one number; catching it here keeps
        // the reason and lets the caller's loop go on to the remaining layers.
        try {
            return readCell(grid.TextMatrix(layer, column.cell), layerCell(layer, column.cell),
                            column.description->heading);
        } catch (const InputRefusal& refusal) {
            add(refusal.what(), layer, column.cell);
            return std::nullopt;
        }
    }
    // Reasons keep the order they were added in; only the first call sets first_, so the cursor
    // goes to the earliest refused cell in walk order.
    void add(std::string reason, int layer, int column) {
        reasons_.push_back(std::move(reason));
        if (!first_) {
            first_ = layerCell(layer, column);
        }
    }

    // Shows the one message naming every refused layer, the cursor on the first; true when there
    // was one.
    bool show(Application& app) const {
        if (reasons_.empty()) {
            return false;
        }
        // The first line names the action and says nothing was written; each reason follows on its
        // own line, so two refused layers give a three-line message.
        std::vector<std::string> lines{action_ + ": nothing was written; correct these layers:"};
        lines.insert(lines.end(), reasons_.begin(), reasons_.end());
        showRefusal(app, InputRefusal(joinLines(lines), vbExclamation, first_));
        return true;
    }

private:
    // Names the cell of grid Fg1 on Form1 at this row and column, so the refusal can put the
    // cursor on it.
    static InputField layerCell(int layer, int column) {
        return {Form1::kName, "Fg1", layer, column};
    }

    std::string action_;
    std::vector<std::string> reasons_;
    std::optional<InputField> first_;
};

} // namespace

std::string dimensionsMessage() {
    return joinLines({
        "Lno = Number Soil Layer [-]",
        "LDepth = Depth underside of the Soil Layer vs reference level [m]",
        "                (Above reference level (+) and under reference level (-))",
        "",
        "Soildry = Mass of dry Soil [t/m3]",
        "Soilwet = Mass of wet Soil [t/m3]",
        "Cr = Recompression Ratio [-]",
        "Cc= Compression Ratio [-]",
        "e0 = Initial voidratio [-]",
        "ec = Voidratio intersection recompressionline and virginline [-]",
        // The calculation adds Sigmac to the initial effective stress: an oedometer's
        // preconsolidation stress typed here would be counted twice.
        "Sigmac = Preconsolidation stress above the initial effective stress [kPa]",
        "                (Preconsolidation stress = initial effective stress + Sigmac)",
        "Calpha = Ratio Primary Secondairy compression [-]",
        "",
        "Surface level = Level above (+) or under (-) reference level [m]",
        "Watertable = Saturized level above (+) or under (-) reference level [m]",
        "Number of layers = Total number of the considered Soil Layers [-] (integer)",
        "",
        "1/Cp, 1/Cp' = Compression coefficient Primary settlement before and after prestress [-]",
        "1/Cs, 1/Cs' = Compression coefficient Secondary settlement before and after prestress [-]",
    });
}

std::string calphaValuesMessage() {
    return joinLines({
        "Typical values of Calpha/Cc for Geotechnical materials",
        "",
        "Granular soils including rockfill:  0.02 +- 0.01",
        "Shale and mudstone:                 0.03 +- 0.01",
        "Inorganic clays and silts:            0.04 +- 0.01",
        "Organic clays and silts:              0.05 +- 0.01",
        "Peat and muskeg:                     0.06 +-  0.01",
        "",
        "      Calpha            Secondary Compressibility",
        "   < 0.002                Very low",
        "      0.004                Low",
        "      0.008                Medium",
        "      0.016                High",
        "      0.032                Very High",
        "      0.064                Extremely high",
    });
}

// Works in two passes: the first reads and corrects every filled row into corrected, the second
// writes only if no cell was refused. Row 0 holds the headings, so rows run from 1 to Rows() - 1,
// and the wet density's column is the one of the current Method.
void correctBulkDensity(Application& app, Form1& form) {
    Grid& grid = form.Fg1;
    const PlacedLayerColumn soilwet =
        findLayerColumn(app.state().Method, &SettlementInput::Soilwet);
    LayerRefusals refusals("Correction Bulkdensity");
    std::vector<std::pair<int, Single>> corrected;
    for (int i = 1; i < grid.Rows(); ++i) {
        // An empty row is no layer yet and stays empty; it must not turn into a density of 0.
        if (num::isBlank(grid.TextMatrix(i, soilwet.cell))) {
            continue;
        }
        const std::optional<double> typed = refusals.cell(grid, i, soilwet);
        if (!typed) {
            continue;
        }
        // The threshold is tested on the stored density, so a typed value that is stored as 10
        // is corrected like 10 itself.
        Single density = num::toSingle(*typed);
        // Divides once only: 18 becomes 1.8 and 9.99 stays, but 150 becomes 15 and needs a second
        // correction to reach 1.5.
        if (density >= 10) {
            density = num::toSingle(*typed / 10);
        }
        corrected.emplace_back(i, density);
    }
    if (refusals.show(app)) {
        return;
    }
    for (const auto& [row, density] : corrected) {
        grid.setTextMatrix(row, soilwet.cell, num::boxText(density));
    }
    // The cursor is put back on the wet density column, first layer row.
    grid.setCol(soilwet.cell);
    grid.setRow(1);
}

namespace {

// The Koppejan constants of one wet density, each rounded as the table shows it.
struct KoppejanFit {
    // All values start at 0, so a layer that is skipped keeps a zero fit.
    Single invCp = 0, invCs = 0, invCp2 = 0, invCs2 = 0;
    // 1/C: the calculation turns it into C from the primed columns.
    Single invC = 0;

    // The values the table shows, by the array of their column; C as 1/(1/C).
    std::array<std::pair<SingleArray<21> SettlementInput::*, double>, 5> shown() const {
        return {{{&SettlementInput::InvCp, invCp},
                 {&SettlementInput::InvCs, invCs},
                 {&SettlementInput::InvCp2, invCp2},
                 {&SettlementInput::InvCs2, invCs2},
                 {&SettlementInput::CKoppejan, 1.0 / static_cast<double>(invC)}}};
    }
};

// Each constant except invCs2 is exp(a*w + b) with w the wet density, so it can only fail by
// underflowing to 0 or overflowing to infinity as a Single.
KoppejanFit fitKoppejan(const SettlementInput& coefficients, double w) {
    auto fitted = [w](Single a, Single b) {
        return num::toSingle(std::exp(static_cast<double>(a) * w + static_cast<double>(b)));
    };
    auto rounded5 = [](Single x) { return num::toSingle(num::roundDecimals(x, 5)); };
    const SettlementInput& c = coefficients;
    KoppejanFit fit;
    fit.invCp = fitted(c.aCp, c.bCp);
    fit.invCs = fitted(c.aCs, c.bCs);
    fit.invC = fitted(c.aC, c.bC);
    fit.invCp2 = fitted(c.aCp2, c.bCp2);
    // Computed from the unrounded invC and invCp2, because the rounding comes after; it turns
    // negative whenever invCp2 exceeds invC, e.g. (0.01 - 0.018) / 4 = -0.002.
    fit.invCs2 = num::toSingle((static_cast<double>(fit.invC) - fit.invCp2) / 4);
    fit.invCp = rounded5(fit.invCp);
    fit.invCs = rounded5(fit.invCs);
    fit.invCp2 = rounded5(fit.invCp2);
    fit.invCs2 = rounded5(fit.invCs2);
    fit.invC = rounded5(fit.invC);
    return fit;
}

// The first fitted value that is not finite and positive, as "1/Cs'(i) = -0.00002"; empty when
// all are.
std::string firstUnusableValue(const KoppejanFit& fit) {
    // Checks in the order invCp, invCs, invCp2, invCs2, C and names the first failure; the negated
    // test also catches NaN. Headings come from the method 2 column layout.
    for (const auto& [array, value] : fit.shown()) {
        if (!(std::isfinite(value) && value > 0.0)) {
            return std::string(findLayerColumn(2, array).description->heading) + " = " +
                   num::boxText(num::toSingle(value));
        }
    }
    return {};
}

} // namespace

// Uses the method 2 columns whatever the state's Method is. The vectors hold n + 1 slots so index
// i is layer i and slot 0 stays unused. The fit takes the coefficients aCp to bC from the shared
// state, not from a window.
bool curveFitKoppejan(Application& app, Form1& form) {
    const std::optional<Integer> count = layerCount(app, form);
    if (!count) {
        return false;
    }
    const int n = *count;
    Grid& grid = form.Fg1;
    const PlacedLayerColumn soilwet = findLayerColumn(2, &SettlementInput::Soilwet);
    LayerRefusals refusals("Curve fitting 1/Cp,1/Cs");
    std::vector<Single> densities(static_cast<std::size_t>(n) + 1);
    std::vector<KoppejanFit> fits(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const auto layer = static_cast<std::size_t>(i);
        const std::optional<double> typed = refusals.cell(grid, i, soilwet);
        if (!typed) {
            continue;
        }
        densities[layer] = num::toSingle(*typed);
        fits[layer] = fitKoppejan(app.state(), densities[layer]);
        const std::string unusable = firstUnusableValue(fits[layer]);
        if (!unusable.empty()) {
            // A density that reads as a number can still be refused when its fit gives an unusable
            // value; the message names the density and that value.
            refusals.add("layer " + std::to_string(i) + ": " +
                             std::string(soilwet.description->heading) + " " +
                             num::boxText(densities[layer]) + " gives " + unusable +
                             "; every fitted value must be a number greater than 0.",
                         i, soilwet.cell);
        }
    }
    if (refusals.show(app)) {
        return false;
    }

    for (int i = 1; i <= n; ++i) {
        const Single density = densities[static_cast<std::size_t>(i)];
        // Only a warning, shown once per layer and after all refusals have passed, so the
        // constants are still written: a density of 18 typed in kN/m3 warns, while 1.8 after the
        // bulk density correction does not.
        if (density < 1 || density > 3) {
            app.desktop().msgBox(" Gammawet(i) unrealistic. ", vbExclamation);
        }
    }
    // Writes all five constants of every layer, each as its Single text, into the column of its
    // array.
    for (int i = 1; i <= n; ++i) {
        for (const auto& [array, value] : fits[static_cast<std::size_t>(i)].shown()) {
            grid.setTextMatrix(i, findLayerColumn(2, array).cell,
                               num::boxText(num::toSingle(value)));
        }
    }
    return true;
}

// Fits Cc = CcA * ln(e0) + CcB per layer, rounded to 4 decimals, with CcA and CcB from the shared
// state and the method 1 columns.
bool lineFitBjerrum(Application& app, Form1& form) {
    const std::optional<Integer> count = layerCount(app, form);
    if (!count) {
        return false;
    }
    const int n = *count;
    Grid& grid = form.Fg1;
    const Module1& coefficients = app.state();
    const PlacedLayerColumn voidRatio = findLayerColumn(1, &SettlementInput::e0);
    LayerRefusals refusals("Line fitting Cc-e0");
    std::vector<Single> voidRatios(static_cast<std::size_t>(n) + 1);
    std::vector<Single> indices(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const std::optional<double> typed = refusals.cell(grid, i, voidRatio);
        if (!typed) {
            continue;
        }
        const Single e0 = num::toSingle(*typed);
        const std::string layer = "layer " + std::to_string(i) + ": e0 " + num::boxText(e0);
        // The negated test refuses zero, negative and NaN void ratios, none of which has a real
        // logarithm.
        if (!(e0 > 0)) {
            refusals.add(layer + " has no logarithm; e0 must be greater than 0.", i,
                         voidRatio.cell);
            continue;
        }
        const double cc =
            static_cast<double>(coefficients.CcA) * std::log(static_cast<double>(e0)) +
            static_cast<double>(coefficients.CcB);
        // Example: CcA 0.5, CcB 0.3 and e0 2 give 0.5 * 0.6931 + 0.3 = 0.64657, written as 0.6466.
        const Single rounded = num::toSingle(num::roundDecimals(cc, 4));
        // Below the line's zero the soil would swell under load.
        if (!(std::isfinite(rounded) && rounded > 0)) {
            refusals.add(layer + " gives Cc = " + num::boxText(rounded) +
                             "; the fitted Cc must be greater than 0.",
                         i, voidRatio.cell);
            continue;
        }
        voidRatios[static_cast<std::size_t>(i)] = e0;
        indices[static_cast<std::size_t>(i)] = rounded;
    }
    if (refusals.show(app)) {
        return false;
    }

    const int recompression = findLayerColumn(1, &SettlementInput::Cr).cell;
    const int index = findLayerColumn(1, &SettlementInput::Cc).cell;
    const int intersection = findLayerColumn(1, &SettlementInput::ec).cell;
    // Each layer gets a recompression ratio of 0, the fitted Cc, and an ec equal to its own e0.
    for (int i = 1; i <= n; ++i) {
        grid.setTextMatrix(i, recompression, "0");
        grid.setTextMatrix(i, index, num::boxText(indices[static_cast<std::size_t>(i)]));
        grid.setTextMatrix(i, intersection, num::boxText(voidRatios[static_cast<std::size_t>(i)]));
    }
    return true;
}

} // namespace korvex
