#include "settlement/layer_table.h"

#include "app/desktop.h"
#include "app/input_reading.h"
#include "app/number_text.h"
#include "settlement/form1_settlement_input.h"
#include "settlement/layer_columns.h"
#include "state/module1.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace korvex {

namespace {

InputField layerCell(int layer, int column) {
    return {Form1::kName, "Fg1", layer, column};
}

double cellNumber(const Form1& form, int layer, int column, std::string_view heading) {
    return readCell(form.Fg1.TextMatrix(layer, column), layerCell(layer, column), heading);
}

// A Koppejan pair with one constant left at 0 has no meaning as typed; both get a tiny value so
// that neither term vanishes silently nor divides by zero later.
void substituteZeroPair(Single& first, Single& second) {
    if (first == 0.0f || second == 0.0f) {
        first = num::toSingle(0.000001);
        second = num::toSingle(0.000001);
    }
}

// C of every layer from its primed constants, which were read before it.
void computeKoppejanC(Module1& st) {
    const int primed = findLayerColumn(2, &SettlementInput::InvCp2).cell;
    for (int i = 1; i <= st.NLayers; ++i) {
        substituteZeroPair(st.InvCp(i), st.InvCs(i));
        substituteZeroPair(st.InvCp2(i), st.InvCs2(i));
        const double denominator = static_cast<double>(st.InvCp2(i)) + 4.0 * st.InvCs2(i);
        if (denominator == 0.0) {
            refuse("Layer " + std::to_string(i) +
                       ": 1/Cp'(i) + 4 x 1/Cs'(i) is 0; C(i) cannot be calculated.",
                   layerCell(i, primed));
        }
        // C is stored, then rounded from the stored Single: a C stored as 0.125 shows 0.13.
        st.CKoppejan(i) = num::toSingle(1.0 / denominator);
        st.CKoppejan(i) = num::toSingle(num::roundDecimals(st.CKoppejan(i), 2));
    }
}

// Every layer of one column, refused at the first cell its rule does not accept.
void readColumn(Module1& st, const Form1& form, Desktop& desktop, int column,
                const LayerColumn& description) {
    if (description.rule == LayerRule::KoppejanC) {
        computeKoppejanC(st);
        return;
    }
    SingleArray<21>& values = st.*description.array;
    for (int i = 1; i <= st.NLayers; ++i) {
        const double value = cellNumber(form, i, column, description.heading);
        values(i) = num::toSingle(value);
        switch (description.rule) {
        case LayerRule::Level:
            if (i > 1 && !(values(i) < values(i - 1))) {
                refuse(" Fault in depth of Soil Layer(s) . ", layerCell(i, column));
            }
            if (values(i) >= st.SurfaceLevel) {
                refuse("Fault; Groundlevel same or less than underlying depth of Soil "
                       "Layer(s).",
                       layerCell(i, column));
            }
            break;
        case LayerRule::SoilMass:
            if (values(i) < 1.0f || values(i) > 3.0f) {
                desktop.msgBox(" Gammawet(i) unrealistic. ", vbExclamation, {});
            }
            break;
        case LayerRule::Compression:
            if (value < 0.0) {
                refuse("Negative value in layer " + std::to_string(i) + ", column \"" +
                           std::string(description.heading) + "\"; the value must be 0 or more.",
                       layerCell(i, column));
            }
            break;
        case LayerRule::Number:
        case LayerRule::KoppejanC:
            break;
        }
    }
}

} // namespace

void readLayerTable(Module1& st, const Form1& form, Desktop& desktop) {
    // Layer 1 is compared with the surface of this calculation, never with a level left from an
    // earlier one.
    st.LDepth(0) = st.SurfaceLevel;
    const std::span<const LayerColumn> columns = layerColumns(st.Method);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        readColumn(st, form, desktop, static_cast<int>(c) + 1, columns[c]);
    }
}

} // namespace korvex
