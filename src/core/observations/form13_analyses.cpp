// The observation window's analyses of the readings: "Asoaka" and the three rate plots.

#include "observations/form13_observations.h"

#include "app/application.h"
#include "app/number_text.h"
#include "observations/asaoka_analysis.h"
#include "observations/consolidation_handover.h"
#include "observations/measurement_table.h"
#include "observations/settlement_rates.h"
#include "state/module1.h"
#include "state/observation_state.h"

namespace korvex {

// One rate button: what it computes, where it keeps it, how it is plotted and why a point can
// have no rate.
struct RatePlot {
    // Used as the analysis's name in both step warnings and at the start of the "No ... for
    // row(s)" message.
    const char* name;
    // Each entry takes the times, the settlements and the step, and ignores what its rate does not
    // need.
    Rates (*rates)(const std::vector<Single>& times, const std::vector<Single>& settlements,
                   Single dt);
    // The state array the rates are copied into, from index 1, so the listing can show them after
    // the press.
    SingleArray<100> ObservationState::*stored;
    const char* title;
    const char* leftTitle;
    // The reason given after "No <name> for row(s) <list>: " when the rate function reports rows
    // without a rate.
    const char* noRate;
    // ds/dt divides every step by the first one: readings not one step apart get wrong rates.
    bool takesEqualSteps;
};

namespace {

// Command6, Command7 and Command8 pick entries 0, 1 and 2, so the order of this table decides
// which button plots which rate.
const RatePlot kRatePlots[] = {
    {"ds/dt",
     [](const std::vector<Single>&, const std::vector<Single>& settlements, Single dt) {
         // ds/dt ignores the times and relies on dt alone, which is why plotRate checks the
         // spacing separately with stepFault.
         return settlementPerDay(settlements, dt);
     },
     &ObservationState::DsDt, "dSettlement/dtime ", "ds/dt (m/day)",
     "the time increment TObs(2) - TObs(1) is not above 0.", true},
    {"ds/log(ti/ti-1)",
     [](const std::vector<Single>& times, const std::vector<Single>& settlements, Single) {
         return settlementPerDecade(times, settlements);
     },
     &ObservationState::DsDlogt, "dSettlement/log(ti/ti-1) ", "ds/log(ti/ti-1) (m)",
     "a row and the next need two different times above 0.", false},
    {"s/t",
     [](const std::vector<Single>& times, const std::vector<Single>& settlements, Single) {
         return settlementOverTime(times, settlements);
     },
     &ObservationState::TSRatio, "Settlement/Time ", "s/t (m/day)", "the time is not above 0.",
     false},
};

// An absent result shows as an empty box, not as 0.
std::string resultText(const std::optional<Single>& value) {
    return value ? num::boxText(*value) : std::string();
}

// The state keeps the value rounded to 4 decimals, e.g. 0.123456 becomes 0.1235, and keeps 0 when
// there is no result.
Single roundedForDisplay(const std::optional<Single>& value) {
    return value ? num::toSingle(num::roundDecimals(*value, 4)) : 0.0f;
}

// ds/dt takes the readings as one time step apart from loading on. Readings equally spaced but
// not starting one step after loading break only the first rate, and the user is told so rather
// than that the spacing is wrong.
enum class StepFault { None, FirstFromLoading, Unequal };

// Every gap is checked before the first time, so unequal spacing takes precedence. With dt = 10,
// times 10, 20, 30 give None, 5, 15, 25 give FirstFromLoading, and 10, 20, 35 give Unequal. Each
// gap is computed in double before it is compared with dt.
StepFault stepFault(const std::vector<Single>& times, Single dt) {
    for (std::size_t i = 1; i < times.size(); ++i) {
        if (!sameWithinOnePercent(static_cast<double>(times[i]) - times[i - 1], dt, dt)) {
            return StepFault::Unequal;
        }
    }
    // An empty list reports no fault.
    if (!times.empty() && !sameWithinOnePercent(times[0], dt, dt)) {
        return StepFault::FirstFromLoading;
    }
    return StepFault::None;
}

void warnUnequalSteps(Desktop& desktop, const char* analysis, Single dt) {
    desktop.msgBox(std::string("The times of the observations are not equally spaced (within "
                               "1 %): ") +
                       analysis +
                       " takes them as steps of TObs(2) - TObs(1) = " + num::boxText(dt) + " days.",
                   vbExclamation);
}

// Restoring the saved design first drops what an earlier plot set, such as the Asaoka scatter
// style on set 2, before the new titles are set.
void drawPlot(GraphModel& graph, const char* title, const char* bottom, const char* left) {
    graph.restoreDesign();
    graph.setGraphTitle(title);
    graph.setBottomTitle(bottom);
    graph.setLeftTitle(left);
}

// Points are numbered by row from 1. missingRows is walked with a single cursor, so it must be
// ascending for every listed row to be skipped.
void drawRate(GraphModel& graph, const std::vector<Single>& times, const Rates& rates) {
    graph.setNumPoints(static_cast<int>(rates.values.size()));
    graph.setNumSets(1);
    graph.setThisSet(1);
    std::size_t missing = 0;
    for (std::size_t i = 0; i < rates.values.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // With three values and missingRows {2}, rows 1 and 3 are plotted, and row 2 is left
        // without data once the cursor has passed it.
        if (missing < rates.missingRows.size() && rates.missingRows[missing] == row) {
            ++missing;
            continue;
        }
        graph.setThisPoint(row);
        graph.setGraphData(rates.values[i]);
        graph.setXPosData(times[i]);
    }
    graph.setDrawMode(2);
}

// Zeroing first means rows past the current count never keep rates from an earlier, longer set of
// readings.
template <std::size_t N> void storeRates(SingleArray<N>& target, const Rates& rates) {
    target.fill(0.0f);
    for (std::size_t i = 0; i < rates.values.size(); ++i) {
        target(static_cast<std::ptrdiff_t>(i) + 1) = rates.values[i];
    }
}
} // namespace

// NObs is a Single count, so fewer than two readings stops every rate button.
bool Form13::enoughForRates() {
    if (observed().NObs < 2.0f) {
        desktop().msgBox("The rate plots need at least two observations.", vbExclamation);
        return false;
    }
    return true;
}

// Reads and stores the table, takes dt from the first two times, runs the analysis, and keeps its
// sums and results in the state. It then fills the result boxes, tells the other windows and draws
// three sets: the line s(i) = s(i-1), the measured pairs and the fit.
void Form13::Command5_Click() {
    if (!readObservations(false)) {
        return;
    }
    ObservationState& st = observed();
    const int n = static_cast<int>(st.NObs);
    // Taken after the table is read: times edited since the last press count at once.
    st.DtAsaoka = num::toSingle(static_cast<double>(st.TObs(2)) - st.TObs(1));
    AsaokaInput input;
    input.times = observedRows(st.TObs, n);
    input.settlements = observedRows(st.SObs, n);
    input.dt = st.DtAsaoka;
    const Module1& all = app().state();
    input.drainage = currentDrainage(all, all, all);
    input.pi = all.Pi;
    const AsaokaResult r = asaokaAnalysis(input);
    if (r.unequalSteps) {
        warnUnequalSteps(desktop(), "the Asaoka analysis", st.DtAsaoka);
    }

    st.SumX = r.sumX;
    st.SumX2 = r.sumX2;
    st.SumXY = r.sumXY;
    st.SumY = r.sumY;
    st.SumY2 = r.sumY2;
    // A result that cannot be found is 0 in the state, never the value of an earlier press.
    st.Beta1 = roundedForDisplay(r.beta1);
    st.Beta0 = roundedForDisplay(r.beta0);
    st.SFinal = roundedForDisplay(r.sFinal);
    // Unlike the betas and SFinal, these are stored unrounded, with 0 standing for no result.
    st.Correlation = r.correlation.value_or(0.0f);
    st.CvOverall = r.cvOverall.value_or(0.0f);
    st.ChOverall = r.chOverall.value_or(0.0f);
    st.SAsaokaFit.fill(0.0f);
    // Copies the fit into the 1-based state array, so r.fit must hold at least n values.
    for (int i = 1; i <= n; ++i) {
        st.SAsaokaFit(i) = r.fit[static_cast<std::size_t>(i - 1)];
    }

    // The betas and final settlement show their rounded stored value, while the other boxes show
    // the raw result.
    Text4 = r.beta0 ? num::boxText(st.Beta0) : "";
    Text5 = r.beta1 ? num::boxText(st.Beta1) : "";
    Text6 = resultText(r.correlation);
    Text7 = r.sFinal ? num::boxText(st.SFinal) : "";
    MaskEdBox1 = resultText(r.cvOverall);
    MaskEdBox2 = resultText(r.chOverall);
    // Tells the windows that list these values that they have changed.
    windows().announce(ResultsEvent::ListedValuesChanged);

    GraphModel& graph = Graph1;
    drawPlot(graph, "Asoaka Graph", "S(i-1) (m)", "S(i) (m)");
    // With no pairs the graph stays as the restored design, empty.
    if (r.pairs > 0) {
        // Point i pairs SObs(i-1) with SObs(i), so starting at row 1 uses SObs(0) as the reading
        // at loading. With first = 2 and n = 5, rows 2 to 5 become points 1 to 4, which must match
        // r.pairs.
        const int first = r.fromLoading ? 1 : 2;
        graph.setNumPoints(r.pairs);
        graph.setNumSets(3);
        for (int set = 1; set <= 3; ++set) {
            graph.setThisSet(set);
            if (set == 2) {
                // The measured pairs are a scatter about the fitted line, not a curve.
                graph.setProperty(63, 8);
            }
            // When there is no slope, set 3 is selected but gets no data.
            if (set == 3 && !r.beta1) {
                break;
            }
            for (int i = first; i <= n; ++i) {
                const Single x = st.SObs(i - 1);
                const Single y = set == 1 ? x : set == 2 ? st.SObs(i) : st.SAsaokaFit(i);
                graph.setThisPoint(i - first + 1);
                graph.setGraphData(y);
                graph.setXPosData(x);
            }
        }
    }
    graph.setDrawMode(2);

    // All the reasons a result is missing are joined into one message, one per line.
    if (!r.missing.empty()) {
        std::string text;
        for (const std::string& line : r.missing) {
            text += (text.empty() ? "" : "\n") + line;
        }
        desktop().msgBox(text, vbExclamation);
    }
}

void Form13::Command6_Click() {
    plotRate(kRatePlots[0]);
}
void Form13::Command7_Click() {
    plotRate(kRatePlots[1]);
}
void Form13::Command8_Click() {
    plotRate(kRatePlots[2]);
}

// Follows the same read, store and step order as Command5, with the rate, its state array and its
// messages taken from plot.
void Form13::plotRate(const RatePlot& plot) {
    if (!readObservations(false)) {
        return;
    }
    ObservationState& st = observed();
    // dt is stored before the count check, so it is updated even when the press then stops.
    st.DtAsaoka = num::toSingle(static_cast<double>(st.TObs(2)) - st.TObs(1));
    if (!enoughForRates()) {
        return;
    }
    const int n = static_cast<int>(st.NObs);
    const std::vector<Single> times = observedRows(st.TObs, n);
    const Rates rates = plot.rates(times, observedRows(st.SObs, n), st.DtAsaoka);
    // The rates are stored and announced before any warning, so the listing has them even when the
    // spacing is faulty.
    storeRates(st.*plot.stored, rates);
    windows().announce(ResultsEvent::ListedValuesChanged);
    // Only ds/dt is checked, and only for a positive step. A step that is not positive shows up as
    // missing rows with the plot's noRate reason.
    const StepFault fault = plot.takesEqualSteps && st.DtAsaoka > 0.0f
                                ? stepFault(times, st.DtAsaoka)
                                : StepFault::None;
    if (fault == StepFault::Unequal) {
        warnUnequalSteps(desktop(), plot.name, st.DtAsaoka);
    } else if (fault == StepFault::FirstFromLoading) {
        desktop().msgBox("The first observation is not one time step after the load (within "
                         "1 %): TObs(1) = " +
                             num::boxText(times[0]) + " days, while " + plot.name +
                             " takes it as TObs(2) - TObs(1) = " + num::boxText(st.DtAsaoka) +
                             " days after the load.",
                         vbExclamation);
    }
    drawPlot(Graph1, plot.title, "Time (days)", plot.leftTitle);
    drawRate(Graph1, times, rates);
    if (!rates.missingRows.empty()) {
        // A single row reads " for row ", and several read " for rows " followed by the list.
        const char* rows = rates.missingRows.size() == 1 ? " for row " : " for rows ";
        desktop().msgBox(std::string("No ") + plot.name + rows + rowList(rates.missingRows) + ": " +
                             plot.noRate,
                         vbExclamation);
    }
}
} // namespace korvex
