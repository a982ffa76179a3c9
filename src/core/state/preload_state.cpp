/*
 * Discards the preload's calculated results and trims its per-layer inputs to a smaller layer
 * count.
 */
#include "state/preload_state.h"

#include "state/settlement_results_state.h"

#include <algorithm>

namespace korvex {

void discardPreloadResults(SettlementResults& settlement, PreloadState& preload) {
    // The qualified call resets only the inherited results; PreloadState's own reset would also
    // wipe the per-layer inputs.
    preload.PreloadResults::resetToStartUp();
    settlement.restoreSettlementCases();
}

void forgetPreloadLayersBeyond(PreloadState& preload, int layers) {
    if (preload.NLayersPreload <= layers) {
        return;
    }
    // For layers=2 with five layers given, layers 3 to 5 are zeroed.
    for (int i = std::max(layers, 0) + 1; i <= preload.NLayersPreload; ++i) {
        preload.ChExtraFill(i) = 0;
        preload.Drained(i) = 0;
    }
    preload.NLayersPreload = static_cast<Integer>(std::max(layers, 0));
}

} // namespace korvex
