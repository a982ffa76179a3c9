#pragma once

#include "app/vb_types.h"

namespace korvex {

struct SettlementResults;

// What the preload calculation computes: the drain design it sized the extra fill with, the
// settlement curves with extra fill and when the extra fill can be removed.
struct PreloadResults {
    // The drain design and rest settlement the preload was sized with. They are the preload's own:
    // the consolidation's design stays beside them as the consolidation calculated it.
    Single SpacingTriPre = 0, DrainZonePre = 0, FnPre = 0, RestSettlementPre = 0;
    // 1 when the rest layers drained both ways, 0 one way.
    Integer TwoWayFlowPre = 0;
    SingleArray<20> TPreload;
    SingleArray2<20, 20> PreloadTermA, PreloadTermB, PreloadTermExp, UPreload;
    VbArray3<Single, 20, 16, 6> SPreloadHorLayer, SPreloadVertRestLayer, SPreloadTotalLayer;
    SingleArray2<20, 6> SPreloadHor, SPreloadVertRest, SPreloadTotal;
    Single SRemoveLevel = 0;
    SingleArray<6> TRemoveCalc, TRemove, TAdvantage;
    // Per layer the Cv a rest layer consolidated with, 0 for a drained layer: it belongs to the
    // consolidation the extra fill was sized with.
    SingleArray<20> CvExtraFill;

    // As a program just started holds them: nothing calculated.
    void resetToStartUp() { *this = {}; }
};

// The preload: extra fill on drained and undrained layers, its consolidation and when it can be
// removed. Per layer, what the preload was given: its Ch (a rest layer's replaced by its Cv) and
// whether the drains reach it. They are the user's inputs and outlive the results.
struct PreloadState : PreloadResults {
    SingleArray<20> ChExtraFill;
    VbArray<Integer, 20> Drained;
    // How many layers the preload was given ChExtraFill and Drained for; 0 before any preload.
    Integer NLayersPreload = 0;

    // As a program just started holds it: no layer drained, nothing calculated.
    void resetToStartUp() { *this = {}; }
};

// The preload's results as a program just started holds them, and the extra-fill cases it replaced
// as the settlement calculation left them; what the preload was given per layer stays. A new
// settlement or consolidation calculation, or the other method, leaves this: the extra fill was
// sized for settlements or drains that are gone.
void discardPreloadResults(SettlementResults& settlement, PreloadState& preload);

// True once a preload calculation stands: its time points are set.
inline bool preloadCalculated(const PreloadResults& preload) {
    return preload.TPreload(1) > 0.0f;
}

// What the preload was given for layers beyond `layers` is dropped: a layer added later is another
// layer and starts from the start-up values.
void forgetPreloadLayersBeyond(PreloadState& preload, int layers);

} // namespace korvex
