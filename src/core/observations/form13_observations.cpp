#include "observations/form13_observations.h"

#include "app/application.h"
#include "app/input_reading.h"
#include "app/number_text.h"
#include "observations/form14_observation_graph.h"
#include "observations/measurement_table.h"
#include "report/form18_listing.h"
#include "state/general_state.h"
#include "state/module1.h"
#include "state/observation_state.h"
#include "ui/graph_window.h"

#include <cmath>

namespace korvex {

namespace {

constexpr const char* kDefaultPlate = "BH1plate";

double boxNumber(const Form13& form, std::string_view name) {
    return readBox(form, boxNamed(Form13::boxes(), name));
}

} // namespace

std::span<const InputBox<Form13>> Form13::boxes() {
    static const InputBox<Form13> table[] = {
        {"Text1", &Form13::Text1, &Module1::PlateCode, "Code of Settlement Plate:"},
        {"Text2", &Form13::Text2, &Module1::TShift, "Shift in days (Equivalent time surcharge):"},
        // Loading writes the usual increment, not the last one used.
        {"Text3", &Form13::Text3, {}, "Time increment [days]:"},
        {"Text4", &Form13::Text4, {}, "Intercept (m) :"},
        {"Text5", &Form13::Text5, {}, "Slope (Beta1) (-) :"},
        {"Text6", &Form13::Text6, {}, "Correlation [-]:"},
        {"Text7", &Form13::Text7, {}, "Final settlement (m) :"},
        {"MaskEdBox1", &Form13::MaskEdBox1, {}, "Cv- Overall [m2/s] :"},
        {"MaskEdBox2", &Form13::MaskEdBox2, {}, "Ch - Overall [m2/s] :"},
    };
    return table;
}

Form13::Form13(Application& app) : WindowModel(app), Fg12(kMeasurementRows + 1, 3) {
    Caption = "Observations";
    Graph1.setWidth(7500);
    Graph1.setHeight(5250);
    Graph1.saveDesign();
}

void Form13::Form_Load() {
    ObservationState& st = observed();
    app().part<GeneralState>().ListMode = 1;
    // The plate of the readings on show: a code from an earlier opening or an observation file
    // must not give way to the default, or the readings are saved under another plate.
    if (num::isBlank(st.PlateCode)) {
        st.PlateCode = kDefaultPlate;
    }
    st.TShift = 0.0f;
    loadBoxes(*this, app().state(), boxes());
    Text3 = "10";
    clearAsaokaBoxes();

    prepareEditableTable(Fg12);
    Fg12.setColWidth(0, 900);
    Fg12.setColWidth(kTimeColumn, 1000);
    Fg12.setColWidth(kSettlementColumn, 1100);
    showMeasurements();
    storeMeasurements(st, Fg12, readMeasurementsQuietly(Fg12));
}

void Form13::showMeasurements() {
    const ObservationState& st = observed();
    for (int i = 1; i <= kMeasurementRows; ++i) {
        Fg12.setTextMatrix(i, kTimeColumn, st.TObs(i) == 0.0f ? "" : num::boxText(st.TObs(i)));
        Fg12.setTextMatrix(i, kSettlementColumn,
                           st.SObs(i) == 0.0f ? "" : num::boxText(st.SObs(i)));
    }
    Fg12.setTextMatrix(0, 0, "Number (-)");
    // The readings are counted from the top: the next key typed is the first time, not a change to
    // the last row written.
    Fg12.setRow(1);
    Fg12.setCol(kTimeColumn);
}

void Form13::clearAsaokaBoxes() {
    Text4.clear();
    Text5.clear();
    Text6.clear();
    Text7.clear();
    clearDrainageBoxes();
}

void Form13::clearDrainageBoxes() {
    MaskEdBox1.clear();
    MaskEdBox2.clear();
}

void Form13::clearShownAnalysis() {
    clearAsaokaBoxes();
    Graph1.restoreDesign();
    Graph1.setDrawMode(2);
}

void Form13::dropAnalysisOfOtherReadings() {
    try {
        if (holdsReadings(observed(), readMeasurements(Fg12))) {
            return;
        }
    } catch (const InputRefusal&) {
        // Refused at the next button; until then it is no reading the analysis was made from.
    }
    clearShownAnalysis();
    windows().unload<Form14>();
}

void Form13::Fg12_CellTyped() {
    dropAnalysisOfOtherReadings();
}

WindowReaction Form13::reactionTo(ResultsEvent event) const {
    const bool drainageMayChange = event == ResultsEvent::SettlementResultsChanged ||
                                   event == ResultsEvent::ConsolidationResultsChanged ||
                                   event == ResultsEvent::ProjectReplaced ||
                                   event == ResultsEvent::MethodChanged;
    return drainageMayChange ? WindowReaction::Refill : WindowReaction::Keep;
}

void Form13::refill(ResultsEvent) {
    // The readings, the plate and the fit are the plate's; Cv and Ch belong to the drainage they
    // were found from, and the state drops them with the boxes, so the listing agrees.
    ObservationState& st = observed();
    st.CvOverall = 0.0f;
    st.ChOverall = 0.0f;
    clearDrainageBoxes();
}

bool Form13::readObservations(bool withShift) {
    Measurements readings;
    const bool read = commitOnSuccess(app(), [&](Module1& st) {
        const double shift = withShift ? boxNumber(*this, "Text2") : 0.0;
        readings = readMeasurements(Fg12);
        if (withShift) {
            st.TShift = num::toSingle(shift);
        }
    });
    if (!read) {
        return false;
    }
    // Analysis results of the readings before go with them, whichever button stored the new ones.
    storeReadings(readings);
    const ObservationState& st = observed();
    if (st.NObs == 0.0f) {
        desktop().msgBox("No Data available.", vbOKOnly, kProgramTitle);
        return false;
    }
    warnOnColumnLength();
    return true;
}

void Form13::warnOnColumnLength() {
    const ObservationState& st = observed();
    for (int i = 1; i <= kMeasurementRows; ++i) {
        if (st.TObs(i) == 0.0f && st.TObs(i - 1) != 0.0f && st.NObs != static_cast<Single>(i - 1)) {
            desktop().msgBox(" Rows Time and Settlements not the same lenght. ", vbExclamation);
            return;
        }
    }
}

void Form13::comparePrediction(SingleArray<kObservedPredictionRows> PlatePredictions::*series,
                               bool shifted) {
    if (!readObservations(shifted)) {
        return;
    }
    const ObservationState& st = observed();
    Form14& graphs = windows().load<Form14>();
    graphs.fill(st.Predictions.*series, st.Predictions.TPred, shifted ? st.TShift : 0.0f, st);
    windows().show<Form14>();
}

void Form13::Command1_Click() {
    comparePrediction(&PlatePredictions::SVertIL, true);
}
void Form13::Command2_Click() {
    comparePrediction(&PlatePredictions::SHorIL, true);
}
void Form13::Command3_Click() {
    comparePrediction(&PlatePredictions::SVertGL, false);
}
void Form13::Command4_Click() {
    comparePrediction(&PlatePredictions::SHorGL, false);
}

void Form13::Command9_Click() {
    windows().unload(*this);
}

// A cell written just before the click reaches the model only as the click is handled: the graph
// given out is the one the window shows for the table as it now stands.
void Form13::Command10_Click() {
    dropAnalysisOfOtherReadings();
    printGraphWindow(desktop(), Graph1, kWideLandscapePrint);
}

void Form13::Command11_Click() {
    dropAnalysisOfOtherReadings();
    copyGraphWindowImage(desktop(), Graph1);
}

void Form13::Command12_Click() {
    Measurements readings;
    const bool read = commitOnSuccess(app(), [&](Module1& st) {
        const Single increment = num::toSingle(boxNumber(*this, "Text3"));
        if (!std::isfinite(num::toSingle(kMeasurementRows * static_cast<double>(increment)))) {
            refuse("The " + captionInSentence(boxNamed(boxes(), "Text3").caption) +
                       " is too large: the time of row " + std::to_string(kMeasurementRows) +
                       " would be out of range; correct the input.",
                   InputField{kName, "Text3"});
        }
        readings = readMeasurementsAtIncrement(Fg12, increment);
        st.DtObs = increment;
    });
    if (!read) {
        return;
    }
    // New times are new readings: the analyses of the times before go, as with any other button.
    storeReadings(readings);
    for (int i = 1; i <= kMeasurementRows; ++i) {
        Fg12.setTextMatrix(i, kTimeColumn, num::boxText(observed().TObs(i)));
    }
}

void Form13::Command13_Click() {
    const std::optional<Measurements> readings = tableForOutput(Output::Listing);
    if (!readings) {
        return;
    }
    storeReadings(*readings);
    showListing(windows());
}

void Form13::storeReadings(const Measurements& readings) {
    ObservationState& st = observed();
    const bool same = holdsReadings(st, readings);
    storeMeasurements(st, Fg12, readings);
    if (!same) {
        clearAnalysisResults(st);
        clearShownAnalysis();
        // The listing and a comparison graph show the readings before.
        windows().announce(ResultsEvent::ObservationsChanged);
    }
}

void Form13::Form_Unload() {
    // What was typed reaches the state only when a button reads the table; closing the window
    // must not drop it, so the next opening shows it again.
    Measurements readings;
    try {
        readings = readMeasurements(Fg12);
    } catch (const InputRefusal& refusal) {
        const InputField& cell = refusal.field().value();
        desktop().msgBox("The readings typed are not kept: " + readingCellName(cell.row, cell.col) +
                             " holds no number. The window opens again with the readings it "
                             "had before.",
                         vbExclamation);
        return;
    }
    storeReadings(readings);
}

ObservationState& Form13::observed() {
    return app().part<ObservationState>();
}

bool Form13::listingAvailable() const {
    return windows().canShowByName(Form18::kName);
}

} // namespace korvex
