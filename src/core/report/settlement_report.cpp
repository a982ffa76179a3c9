#include "report/settlement_report.h"

#include "report/report_section_15.h"
#include "report/report_sections_12_to_14.h"
#include "report/report_sections_3_to_6.h"
#include "report/report_sections_7_to_11.h"
#include "report/settlement_report_layout.h"
#include "state/module1.h"

namespace korvex::report {

void writeSection1(ReportWriter& out, const Module1& st) {
    writeLines(out, st, section1Layout());
}

void writeSection2(ReportWriter& out, Module1& st) {
    // An undrained layer has no extra-fill Ch. The state itself is cleared, not only the printed
    // value, so every later output and reader agrees with what was reported.
    for (int i = 1; i <= st.NLayers; ++i) {
        if (st.Drained(i) == 0) {
            st.ChExtraFill(i) = 0;
        }
    }
    writeLines(out, st, section2Layout());
}

void writeSettlementReport(ReportWriter& out, Module1& st, const HeaderTexts& header) {
    writeLines(out, st, reportHeaderLayout(), &header);
    writeSection1(out, st);
    writeSection2(out, st);
    writeSection3(out, st);
    writeSection4(out, st);
    writeSection5(out, st);
    writeSection6(out, st);
    writeSection7(out, st);
    writeSection8(out, st);
    writeSection9(out, st);
    writeSection10(out, st);
    writeSection11(out, st);
    writeSection12(out, st);
    writeSection13(out, st);
    writeSection14(out, st);
    writeSection15(out, st);
}

} // namespace korvex::report
