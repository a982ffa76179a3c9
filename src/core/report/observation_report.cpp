/*
 * Writes the observation report by walking its line description for any of its five outputs. Any
 * other output throws a logic_error instead.
 */
#include "report/observation_report.h"

#include "report/observation_report_layout.h"
#include "state/module1.h"

#include <stdexcept>

namespace korvex::report {

void writeObservationReport(ReportWriter& out, const HeaderTexts& header, const Module1& st) {
    switch (out.output()) {
    case Output::Listing:
    case Output::ListingPrintout:
    case Output::SavedListing:
    case Output::ObservationFile:
    case Output::ObservationPrintout:
        writeLines(out, st, observationReportLayout(), &header);
        return;
    // Outputs outside the five throw rather than write lines the layout does not select for them.
    default:
        throw std::logic_error("The observation report has no variant for this output");
    }
}

} // namespace korvex::report
