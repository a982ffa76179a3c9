#pragma once

// Whether a refused action left the shared state as it was: the parts the settlement,
// consolidation and preload calculations write, compared bit for bit (NaN and -0 included), and
// the general part by value.

#include "state/module1.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace korvex::test {

template <class Part> bool samePart(const Part& a, const Part& b) {
    static_assert(std::is_trivially_copyable_v<Part>);
    // Every member's bits, and nothing of the gaps the compiler leaves between and after members
    // (a bool beside Singles): they hold whatever the last copy or temporary left there, so equal
    // values would compare unequal.
    const auto x = std::make_unique<Part>(a);
    const auto y = std::make_unique<Part>(b);
#if __has_builtin(__builtin_clear_padding)
    __builtin_clear_padding(x.get());
    __builtin_clear_padding(y.get());
#elif !defined(__clang_analyzer__)
    static_assert(sizeof(Part) == 0, "comparing the parts needs __builtin_clear_padding (GCC 11+)");
#endif
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(x.get(), y.get(), sizeof(Part)) == 0;
}

inline bool sameState(const Module1& a, const Module1& b) {
    const GeneralState& ga = a;
    const GeneralState& gb = b;
    return ga.Method == gb.Method && ga.ListMode == gb.ListMode &&
           ga.SettlementCalculated == gb.SettlementCalculated &&
           ga.ConsolidationCalculated == gb.ConsolidationCalculated &&
           ga.SettlementMethod == gb.SettlementMethod &&
           ga.SettlementSubmergence == gb.SettlementSubmergence &&
           ga.ConsolidationOption4 == gb.ConsolidationOption4 && samePart<SettlementInput>(a, b) &&
           samePart<SettlementResults>(a, b) && samePart<ConsolidationState>(a, b) &&
           samePart<PreloadState>(a, b);
}

} // namespace korvex::test
