#include "report/report_sections_3_to_6.h"

#include "app/number_text.h"
#include "consolidation/rest_settlement_times.h"
#include "report/settlement_report_layout.h"
#include "state/module1.h"

namespace korvex::report {

namespace {

// Only the files differ in these sections: an empty line more after section 6, so that two empty
// lines stand before section 7.
struct Sections3To6Differences {
    Output output;
    bool secondEmptyLineAfterSection6;
};
constexpr Sections3To6Differences kDifferences[] = {
    {Output::Listing, false},     {Output::ListingPrintout, false},
    {Output::SavedListing, true}, {Output::MainMenuPrintout, false},
    {Output::ProjectFile, true},
};

// The rest-settlement times of the row for the accepted rest settlement itself (row i is i fifths).
constexpr int kAcceptedRestRow = 5;

} // namespace

void RestTimePiece::appendTo(std::string& text) const {
    // The bound is where the search gave up, not a time it found: as a number it would read as
    // a settlement time of 1000000 days.
    if (!restTimeReached(days)) {
        text += " not reached";
    } else if (pattern) {
        num::appendPatternText(text, days, *pattern);
    } else {
        num::appendSignedText(text, days);
    }
}

RestTimePiece restTimePiece(Single days) {
    return {days, std::nullopt};
}

RestTimePiece restTimePiece(Single days, num::NumberPattern formatPattern) {
    return {days, formatPattern};
}

void writeSection3(ReportWriter& out, const Module1& st) {
    writeLines(out, st, section3Layout());
}

void writeSection4(ReportWriter& out, const Module1& st) {
    writeLines(out, st, section4Layout());
}

void writeSection5(ReportWriter& out, const Module1& st) {
    out.line("5.   RESULTS RELATED TO REST SETTLEMENT");
    out.line("Consolidation Time for horizontal flow only [days] :", plain(st.TconsHor));
    out.line("Consolidation Time for vertical flow only [days] :", plain(st.TconsVert));
    out.line("Difference S10 000...Sconsolidationperiod for horizontal flow only [m] :",
             plain(st.DiffSHor));
    out.line("Difference S10 000...Sconsolidationperiod for vertical flow only [m] :",
             plain(st.DiffSVert));
    out.line("Settlement time by horizontal flow for accepted rest settlement [days] :",
             restTimePiece(st.TimeRestHor(kAcceptedRestRow)));
    out.line("Settlement time by vertical flow for accepted rest settlement [days] :",
             restTimePiece(st.TimeRestVert(kAcceptedRestRow)));
    out.empty();
}

void writeSection6(ReportWriter& out, const Module1& st) {
    const Sections3To6Differences& d = forOutput(kDifferences, out.output());
    out.line("6.   RESULTS RELATED TO VERTICAL DRAINS");
    out.line("The settlements due to the consolidation process are calculated simultaneously for "
             "drained and undrained conditions (Vert.Flow only).");
    out.empty();
    out.line("Calculated drainzone [m] :", plain(st.DrainZone));
    out.line("Calculated drainspacing triangular pattern [m] :", plain(st.SpacingTri));
    out.line("Calculated drainspacing square pattern [m] :", plain(st.SpacingSq));
    out.empty();
    out.line("Required discharge flow capacity [m3/s] :", plain(st.Discharge));
    out.line("Required discharge flow capacity [m3/year] :", plain(st.DischargeYear));
    out.empty();
    if (d.secondEmptyLineAfterSection6) {
        out.empty();
    }
}

} // namespace korvex::report
