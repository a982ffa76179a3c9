/*
 * Fills two tables with each extra-fill case's settlement at each preload time, and draws those
 * curves against time on a logarithmic axis. Form_Load reads PreloadState and SettlementResults,
 * writes the total settlements and a row of removal times into Fg10 and the rest-layer settlements
 * into Fg11, then draws the overview: one curve per case plus a constant line at the removal
 * level. drawCaseGraph replaces the overview with three curves for one button of
 * kCaseGraphButtons. Both drawings go through fillTimeSets, which takes each curve as a function
 * of the time index.
 */
#include "preload/form11_extra_fill_results.h"

#include "app/application.h"
#include "app/number_text.h"
#include "preload/extra_fill_curves.h"
#include "preload/form12_removal_time.h"
#include "report/form18_listing.h"
#include "state/general_state.h"
#include "state/preload_state.h"
#include "state/settlement_results_state.h"

#include <functional>
#include <string>
#include <vector>

namespace korvex {

namespace {

using TimeValue = std::function<Single(int t)>;

// The returned function reads column c of the array at time t; it holds the array by reference, so
// it is only valid while that state lives, which holds here because fillTimeSets calls it at once.
TimeValue caseCurve(const SingleArray2<20, 6>& settlements, int c) {
    return [&settlements, c](int t) { return settlements(t, c); };
}

// Each set holds the 16 time points from point 1 on.
void fillTimeSets(GraphModel& graph, const PreloadState& pre, const std::vector<TimeValue>& sets) {
    // Function k becomes set k + 1; point t takes the curve's value as y and TPreload(t) as x, so
    // all sets share the same times.
    for (std::size_t k = 0; k < sets.size(); ++k) {
        graph.setThisSet(static_cast<int>(k) + 1);
        for (int t = 1; t <= kCurveTimes; ++t) {
            graph.setThisPoint(t);
            graph.setGraphData(sets[k](t));
            graph.setXPosData(pre.TPreload(t));
        }
    }
    graph.setDrawMode(2);
}

} // namespace

Form11::Form11(Application& app)
    : GraphWindow(app), Fg10(kRemovalRow + 1, kCurveCases + 1),
      Fg11(kCurveTimes + 1, kCurveCases + 1) {
    Caption = "Settlements due to Extra Fill";
    Graph1.setNumPoints(kCurveTimes);
    // One set per case plus one for the removal-level line that drawOverview adds last.
    Graph1.setNumSets(kCurveCases + 1);
    Graph1.setGraphTitle("Settlement Extra Fill");
    Graph1.setBottomTitle("Time (days)");
    Graph1.setLeftTitle("Settlement (m)");
    // The times run from 10 to 10 000 days: on a linear axis the first decades would be one line.
    Graph1.setXScale(AxisScale::Logarithmic);
    // Stores this setup so that restoreDesign can undo what drawCaseGraph changes (three sets and
    // its own title) before the next drawing.
    Graph1.saveDesign();
}

void Form11::Form_Load() {
    const PreloadState& pre = app().part<PreloadState>();
    fillTable(Fg10, pre.SPreloadTotal);
    fillTable(Fg11, pre.SPreloadVertRest);
    // Under each case's curve, the time its extra fill may come off, as the removal-time window
    // shows it.
    Fg10.setTextMatrix(kRemovalRow, 0, "Removal(days)");
    for (int c = 1; c <= kCurveCases; ++c) {
        Fg10.setTextMatrix(kRemovalRow, c, removalTimeText(pre, c));
    }
    drawOverview();
}

// Row 0 heads each case column with its extra fill and column 0 holds the times, so cell (t, c) is
// case c's settlement at time TPreload(t).
void Form11::fillTable(Grid& grid, const SingleArray2<20, 6>& settlements) {
    const PreloadState& pre = app().part<PreloadState>();
    const SettlementResults& settlement = app().part<SettlementResults>();
    grid.setTextMatrix(0, 0, "Time(days)");
    for (int t = 1; t <= kCurveTimes; ++t) {
        grid.setTextMatrix(t, 0, num::boxText(pre.TPreload(t)));
    }
    for (int c = 1; c <= kCurveCases; ++c) {
        grid.setTextMatrix(0, c, num::boxText(settlement.ExtraFill(c)));
        for (int t = 1; t <= kCurveTimes; ++t) {
            grid.setTextMatrix(t, c, num::boxText(settlements(t, c)));
        }
    }
}

void Form11::drawOverview() {
    const PreloadState& pre = app().part<PreloadState>();
    Graph1.restoreDesign();
    std::vector<TimeValue> sets;
    for (int c = 1; c <= kCurveCases; ++c) {
        sets.push_back(caseCurve(pre.SPreloadTotal, c));
    }
    const Single level = pre.SRemoveLevel;
    // A constant function: the removal level stands at every time, drawn as a horizontal line.
    sets.push_back([level](int) { return level; });
    fillTimeSets(Graph1, pre, sets);
}

void Form11::drawCaseGraph(int command) {
    const CaseGraphButton* button = nullptr;
    // Command numbers in the table are distinct, so at most one button matches; an unknown number
    // leaves the graph unchanged.
    for (const CaseGraphButton& b : kCaseGraphButtons) {
        if (b.command == command) {
            button = &b;
        }
    }
    if (button == nullptr) {
        return;
    }
    const PreloadState& pre = app().part<PreloadState>();
    const int c = button->caseNumber;
    Graph1.restoreDesign();
    Graph1.setNumSets(3);
    Graph1.setGraphTitle(
        "Settlement - Extra Fill [m]:" +
        num::signedText(app().part<SettlementResults>().ExtraFill(c)) +
        " - Drainspacing [m]:" + num::signedText(app().part<PreloadState>().SpacingTriPre));
    const Single level = pre.SRemoveLevel;
    // For example, command 9 splits case 2 into its horizontal, rest-layer and total curves, while
    // command 4 sets case 3's total beside case 1's and the removal level.
    if (button->splitsCase) {
        fillTimeSets(Graph1, pre,
                     {caseCurve(pre.SPreloadHor, c), caseCurve(pre.SPreloadVertRest, c),
                      caseCurve(pre.SPreloadTotal, c)});
    } else {
        fillTimeSets(Graph1, pre,
                     {caseCurve(pre.SPreloadTotal, 1), caseCurve(pre.SPreloadTotal, c),
                      [level](int) { return level; }});
    }
}

void Form11::Command14_Click() {
    windows().show<Form12>();
}

void Form11::Command15_Click() {
    // Command3 is hidden in this window as a graph button, so the inherited clipboard action is
    // reached through Command15.
    GraphWindow::Command3_Click();
}

void Form11::Command16_Click() {
    app().part<GeneralState>().ListMode = 0;
    showListing(windows());
}

bool Form11::listAvailable() {
    // Asks the registry by the listing window's name.
    return windows().canShowByName(Form18::kName);
}

} // namespace korvex
