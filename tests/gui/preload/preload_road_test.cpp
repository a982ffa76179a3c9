/*
 * Drives the preload part of the program through its windows on a two-layer clay site. The session
 * fixture first calculates settlements and consolidation. The tests then open the preload input,
 * type an extra-fill increment, calculate, and follow Graphs/List and Pre load/time to the
 * extra-fill curves and the removal times. Shown cells are compared with the state's
 * SettlementPre10000 and TRemove values, formatted with num::boxText and restTimeText. Further
 * tests check that a typed rest settlement survives new consolidations, that a refused layer input
 * leaves the result table as it was, and take screenshots on request.
 */
#include "app/number_text.h"
#include "consolidation/form4_consolidation_input.h"
#include "consolidation/form4_consolidation_input_view.h"
#include "consolidation/form5_consolidation_results_view.h"
#include "consolidation/rest_settlement_times.h"
#include "preload/form10_preload_input.h"
#include "preload/form10_preload_input_view.h"
#include "preload/form11_extra_fill_results_view.h"
#include "preload/form12_removal_time_view.h"
#include "support/gui_session.h"
#include "support/screenshot.h"
#include "support/typed_site.h"
#include "support/typing.h"
#include "ui/graph_view.h"
#include "ui/grid_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace korvex::gui {
namespace {

// The typical road: a Terzaghi-Bjerrum site of two soft layers down to 8 m, calculated for
// settlements and for consolidation with the default drain design (1.92 m triangular), then the
// preload.
struct PreloadSession : test::GuiSession<> {
    // Settlements must be calculated before Form4 can compute consolidation. The messages left by
    // these two steps are cleared, so each test starts with an empty message list.
    PreloadSession() {
        test::SiteInput site = test::twoClayLayersDownTo8m();
        site.submergence = true;
        click(test::typeSite(*this, site).button("Calculate Settlements"));
        app.windows().show<Form4>();
        QApplication::processEvents();
        click(view<Form4View>("Form4")->button("Calculate"));
        desktop.messages.clear();
    }
    // A null button fails the test, but ASSERT_NE returns only from this helper, so the caller
    // goes on.
    static void click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        button->click();
        QApplication::processEvents();
    }
    // Rows count from 1 like the state's arrays, so row 1 reads table row 0. A missing item gives
    // an empty string instead of a null dereference.
    static QString cell(GridView& table, int row, int col) {
        const QTableWidgetItem* item = table.item(row - 1, col);
        return item ? item->text() : QString();
    }

    // "Optimize Preload", an increment of 0.5 m, "Calculate".
    Form10View& calculatePreload() {
        click(view<Form5View>("Form5")->button("Optimize Preload"));
        Form10View& input = *view<Form10View>("Form10");
        test::typeBox(input.box("Text1"), "0.5");
        click(input.button("Calculate"));
        return input;
    }
};

TEST(PreloadViews, TypicalRoadFromTheDrainDesignToTheRemovalTimes) {
    PreloadSession s;
    Form10View& input = s.calculatePreload();
    ASSERT_TRUE(s.desktop.messages.empty()) << s.desktop.messages[0].text;
    EXPECT_EQ(input.windowTitle(), "Calculation of preload");
    EXPECT_EQ(input.box("Text3")->text(), "1.92");
    const Module1& st = s.state();
    // With an increment of 0.5 m, the six extra-fill cases run from 0 to 2.5 m in steps of 0.5.
    const char* extra[6] = {"0", "0.5", "1", "1.5", "2", "2.5"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(PreloadSession::cell(input.resultTable(), k, 0), extra[k - 1]);
        EXPECT_EQ(PreloadSession::cell(input.resultTable(), k, 3),
                  qs(num::boxText(st.SettlementPre10000(k))));
    }
    // Each further half metre of extra fill settles more.
    EXPECT_LT(st.SettlementPre10000(2), st.SettlementPre10000(1));

    PreloadSession::click(input.button("Graphs/List"));
    auto* curves = s.view<Form11View>("Form11");
    ASSERT_NE(curves, nullptr);
    EXPECT_TRUE(curves->isVisible());
    // Row 16 is the last of the sixteen time rows, and it reads 10000.
    EXPECT_EQ(PreloadSession::cell(curves->totals(), 16, 0), "10000");
    EXPECT_TRUE(curves->button("List")->isEnabled());
    PreloadSession::click(curves->button("Pre load/time"));
    auto* removal = s.view<Form12View>("Form12");
    ASSERT_NE(removal, nullptr);
    // The removal window shows the same 1.92 m spacing as Text3 of the preload input.
    EXPECT_EQ(removal->spacingBox()->text(), "1.92");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(PreloadSession::cell(*removal->gridView(), k, 1),
                  qs(restTimeText(st.TRemove(k))));
    }
    // More extra fill allows an earlier removal.
    EXPECT_LT(st.TRemove(6), st.TRemove(2));
}

// The window learns that its rest settlement is the user's from the typing itself: a
// consolidation that passes the typed value, and every one after it, leave the box as typed.
TEST(PreloadViews, ARestSettlementTypedStaysThroughNewConsolidations) {
    PreloadSession s;
    Form10View& input = s.calculatePreload();
    test::typeBox(input.box("Text2"), "0.3");
    auto* consolidation = s.view<Form4View>("Form4");
    // 0.3 equals the typed rest settlement and 0.05 differs from it. In both cases Text2 must
    // still read 0.3.
    for (const char* rest : {"0.3", "0.05"}) {
        test::typeBox(consolidation->box("Text4"), rest);
        PreloadSession::click(consolidation->button("Calculate"));
        EXPECT_EQ(input.box("Text2")->text(), "0.3") << rest;
    }
}

TEST(PreloadViews, ARefusedInputShowsItsMessageAndChangesNoTable) {
    PreloadSession s;
    Form10View& input = s.calculatePreload();
    // The shown value of row 2, column 2 is captured before the refused calculation, so it can be
    // compared after it.
    const QString shown = PreloadSession::cell(input.resultTable(), 2, 2);
    // Layer 2's drained flag accepts only 0 or 1, so typing 2 makes Calculate refuse with exactly
    // one message.
    test::typeCell(input.layerTable(), 2, 2, "2");
    PreloadSession::click(input.button("Calculate"));
    ASSERT_EQ(s.desktop.messages.size(), 1u);
    EXPECT_EQ(s.desktop.messages[0].text, "Drained 1/0 of layer 2 must be 0 or 1.");
    EXPECT_EQ(PreloadSession::cell(input.resultTable(), 2, 2), shown);
}

TEST(PreloadViews, Screenshots) {
    // Without screenshots wanted, the test is reported as skipped rather than passed.
    if (!test::screenshotsWanted()) {
        GTEST_SKIP() << "screenshots are taken by scripts/screenshots";
    }
    PreloadSession s;
    Form10View& input = s.calculatePreload();
    test::saveScreenshot(&input, "preload-input");
    PreloadSession::click(input.button("Graphs/List"));
    auto* curves = s.view<Form11View>("Form11");
    PreloadSession::click(curves->button("Pre load 2"));
    test::saveScreenshot(curves, "preload-extra-fill-results");
    PreloadSession::click(curves->button("Pre load/time"));
    test::saveScreenshot(s.host.viewOf("Form12"), "preload-removal-time");
}

} // namespace
} // namespace korvex::gui
