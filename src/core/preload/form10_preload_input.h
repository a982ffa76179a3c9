#pragma once

#include "app/window_model.h"
#include "ui/graph_model.h"
#include "ui/grid.h"
#include "ui/input_boxes.h"

#include <span>
#include <string>

namespace korvex {

// The preload window: the extra-fill increment, the accepted rest settlement, the drain spacing
// and per layer its Ch and whether the drains reach it; "Calculate" sizes the extra fill.
class Form10 : public WindowModel {
public:
    static constexpr const char* kName = "Form10";
    static constexpr int kLayerRows = 20;
    static constexpr int kResultRows = 7;

    explicit Form10(Application& app);
    // The boxes: name, text, the shared value its loading shows and caption.
    static std::span<const InputBox<Form10>> boxes();
    std::string_view windowName() const override { return kName; }

    void Form_Load() override;
    // "Exit"
    void Command1_Click();
    // "Calculate"
    void Command2_Click();
    // "Print"
    void Command3_Click();
    // "Graphs/List"
    void Command4_Click();
    // The user typed into the rest settlement's box (the view calls it for typing only, never for
    // a refresh): from then on the box keeps what was typed through new calculations.
    void Text2_Change();

    // After a new settlement or consolidation calculation or the other method, the results of the
    // earlier calculation (table and graph) are cleared and the depths and the drain spacing are
    // taken from the state again, so that no Calculate sizes a preload with a spacing that no
    // longer holds. What was typed stays: the rest settlement, and the Ch and Drained of the layers
    // that still exist; a new layer gets the start-up values. Another project fills the window as
    // its loading does: nothing typed for the project before counts any longer.
    WindowReaction reactionTo(ResultsEvent event) const override {
        if (event == ResultsEvent::SettlementResultsChanged ||
            event == ResultsEvent::ConsolidationResultsChanged ||
            event == ResultsEvent::ProjectReplaced || event == ResultsEvent::MethodChanged) {
            return WindowReaction::Refill;
        }
        return WindowReaction::Keep;
    }
    void refill(ResultsEvent event) override;

    // The increment, the rest settlement and the drain spacing; captions in boxes().
    std::string Text1, Text2, Text3;
    // "TWO Way Flow of pore water for layer(s) under drain depth." / "ONE Way flow ..."
    bool Option1 = false;
    bool Option2 = true;
    // "Lno", "Ch(i)", "Drained 1/0"
    Grid Fg8;
    std::string TxtEdit;
    // "Z(i) (m)" in column 1, the level of each layer's underside; column 0 holds the row numbers
    // every table has.
    Grid FgX8;
    // "Extra Fill(m)", "Fill Height(m)", "S10(m)", "S10000(m)"
    Grid Fg9;
    GraphModel Graph1;

private:
    // Layer rows from `first` to the layer count: those the preload was given show what it was
    // given, the others the start-up values; rows beyond the layer count are emptied.
    void fillLayerRows(int first);
    void fillFromState();
    void showResults();
    void clearResults();

    // The layer rows the table holds.
    int layerRowsShown_ = 0;
    // Whether the rest settlement in the box is the user's: one typed there is a criterion of its
    // own and stays, whatever the consolidation's happens to be; until then the box follows the
    // consolidation's accepted rest settlement. Known from the typing itself, not from the box's
    // text, which may equal what a later consolidation passes.
    bool restSettlementTyped_ = false;
};

} // namespace korvex
