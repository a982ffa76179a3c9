// The observation window's File menu: the observation file opened and saved, the readings printed.

#include "observations/form13_observations.h"

#include "app/application.h"
#include "app/input_reading.h"
#include "app/open_from_file.h"
#include "app/save_to_file.h"
#include "observations/measurement_table.h"
#include "observations/observation_file_reader.h"
#include "report/header_texts.h"
#include "report/observation_report.h"
#include "report/report_sinks.h"
#include "state/module1.h"
#include "state/observation_state.h"

namespace korvex {

namespace {

// Each filter is a run of description and pattern pairs separated by "|".
constexpr const char* kOpenFilter = "All Files (*.*)|*.*|Observation Files_*.obs|*.obs|";
constexpr const char* kSaveFilter =
    "Text files(*.txt)|*.txt|Observation files(*.obs)|*.obs|All files(*.*)|*.*|";

} // namespace

// The chosen path is remembered, the bytes are parsed into record, and the last callback applies
// record and refreshes the window.
void Form13::openmnu_Click() {
    ObservationFileRecord record;
    openChosenFile(
        desktop(), {"Open Observation file", kOpenFilter, 2, CommonDialog1FileName},
        kOpenFileCaption, "an observation file",
        [this](const std::string& path) { CommonDialog1FileName = path; },
        [&](std::string_view bytes) { record = readObservationFile(bytes); },
        [&](const std::string& path) {
            // Overwrites the shared state with the file's plate, readings and predictions, then
            // shows its plate code.
            applyObservationFile(record, app().state());
            Text1 = observed().PlateCode;
            // The analyses of the previous readings are cleared before the file's readings are
            // shown in the table.
            clearShownAnalysis();
            showMeasurements();
            // The readings and the predictions beside them are the file's now; the
            // calculation's own results have not changed.
            windows().announce(ResultsEvent::ObservationsChanged);
            showOpenedFile(desktop(), path);
        });
}

void Form13::saveobmnu_Click() {
    // Refuses, with a message, a table that would lose a settlement in the file.
    const std::optional<Measurements> readings = tableForOutput(Output::File);
    if (!readings) {
        return;
    }
    const FileDialogRequest dialog{"Save Observation file", kSaveFilter, 2, CommonDialog1FileName};
    const std::optional<std::string> saved = saveToChosenFile(
        desktop(), dialog,
        [this, &readings](const std::string& path) {
            CommonDialog1FileName = path;
            // The report below is built from the state, so the readings have to be stored before
            // its bytes are produced.
            storeReadings(*readings);
        },
        [this] {
            return report::reportFileBytes(observationReport(report::Output::ObservationFile));
        });
    if (saved) {
        desktop().msgBox("The saved observation File is:  " + *saved, vbOKOnly,
                         "Korvex saving Observational file");
    }
}

void Form13::printobservmnu_Click() {
    const std::optional<Measurements> readings = tableForOutput(Output::Printout);
    if (!readings) {
        return;
    }
    // The report reads the shared state, so the table is stored before it is written.
    storeReadings(*readings);
    report::printReport(desktop(), observationReport(report::Output::ObservationPrintout));
}

// The report is built from the header texts and the whole shared state, with output choosing the
// file or the printout form.
report::ReportWriter Form13::observationReport(report::Output output) {
    report::ReportWriter out(output, app().part<ReportLines>());
    report::writeObservationReport(out, headerTexts(app()), app().state());
    return out;
}

std::optional<Measurements> Form13::tableForOutput(Output output) {
    // Only read here: the readings are stored once the output is sure to be made.
    Measurements readings;
    // commitOnSuccess returns false when reading is refused, and the state it passes is left
    // untouched here.
    const bool read = commitOnSuccess(app(), [&](Module1&) {
        readings = readMeasurements(Fg12);
        if (output == Output::File) {
            // Only the file output refuses settlements it would write as 0, while the listing and
            // the printout accept them.
            refuseSettlementsTheFileLoses(readings);
        }
    });
    if (!read) {
        return std::nullopt;
    }
    return readings;
}
} // namespace korvex
