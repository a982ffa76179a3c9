/*
 * Fills the listing window with either the observation report or the settlement and consolidation
 * report of the current state. ListMode picks the kind when the list is filled, and
 * showsObservations_ keeps that choice for printing and saving. Each command builds its report
 * afresh from the state for its own output.
 */
#include "report/form18_listing.h"

#include "app/application.h"
#include "app/save_to_file.h"
#include "app/window_registry.h"
#include "report/header_texts.h"
#include "report/observation_report.h"
#include "report/report_sinks.h"
#include "report/settlement_report.h"
#include "state/general_state.h"
#include "state/module1.h"

#include <utility>

namespace korvex {

namespace {

constexpr const char* kSaveFilter =
    "Text files(*.txt)|*.txt|Observation files(*.obs)|*.obs|All files(*.*)|*.*|";
// The same title and message for both report kinds.
constexpr const char* kSaveTitle = "Save Observation file";
// The dialog's filter index counts from 1, so 3 starts the dialog on the third filter, All files.
constexpr int kAllFilesFilter = 3;
constexpr const char* kSavedMessage = "The saved observation File is:  ";
constexpr const char* kSavedCaption = "Korvex saving Observational file";

} // namespace

Form18::Form18(Application& app) : WindowModel(app) {
    Caption = "Listing of results";
}

void Form18::Form_Load() {
    fillList();
}

void Form18::fillList() {
    showReport(app().part<GeneralState>().ListMode == 1);
}

void Form18::showReport(bool observations) {
    report::ReportWriter out = buildReport(report::Output::Listing, observations);
    // showsObservations_ changes only after the report is taken. If building throws, both the list
    // and the remembered kind stay as they were.
    List1 = out.take();
    showsObservations_ = observations;
}

report::ReportWriter Form18::buildReport(report::Output output, bool observations) {
    Module1& st = app().state();
    report::ReportWriter out(output, st);
    if (observations) {
        report::writeObservationReport(out, headerTexts(app()), st);
    } else {
        report::writeSettlementReport(out, st, headerTexts(app()));
    }
    return out;
}

void Form18::Command1_Click() {
    windows().unload(*this);
}

void Form18::Command2_Click() {
    // Print uses the kind on screen, not ListMode as it is now. A window that later changes
    // ListMode therefore does not switch what this listing prints.
    report::printReport(desktop(),
                        buildReport(report::Output::ListingPrintout, showsObservations_));
}

void Form18::Command3_Click() {
    const FileDialogRequest dialog{kSaveTitle, kSaveFilter, kAllFilesFilter, CommonDialog1FileName};
    const std::optional<std::string> saved = saveToChosenFile(
        desktop(), dialog, [this](const std::string& path) { CommonDialog1FileName = path; },
        [this] {
            return report::reportFileBytes(
                buildReport(report::Output::SavedListing, showsObservations_));
        });
    // An empty result means no file was written, so no message is shown.
    if (saved) {
        desktop().msgBox(kSavedMessage + *saved, vbOKOnly, kSavedCaption);
    }
}

void showListing(WindowRegistry& windows) {
    if (Form18* open = windows.find<Form18>()) {
        open->fillList();
    }
    windows.show<Form18>();
}

} // namespace korvex
