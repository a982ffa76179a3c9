/*
 * Drives the consolidation input window and the results, graph and list windows it opens, clicking
 * as a user would. Most tests start from ConsolidationSession, which writes into the shared state
 * what a finished settlement calculation leaves, so the input window opens filled in. One test
 * gets that state by calculating a site typed into the settlement window instead. After each click
 * the pending events are processed, so any window a handler opened can be found through
 * host.viewOf, and a window that is not open is found as null.
 */
#include "app/number_text.h"
#include "consolidation/form15_drains_no_drains_graph.h"
#include "consolidation/form4_consolidation_input.h"
#include "consolidation/form4_consolidation_input_view.h"
#include "consolidation/form5_consolidation_results.h"
#include "consolidation/form5_consolidation_results_view.h"
#include "consolidation/form6_settlement_time_graph.h"
#include "consolidation/form7_settlement_time_list.h"
#include "consolidation/form7_settlement_time_list_view.h"
#include "support/gui_session.h"
#include "support/screenshot.h"
#include "support/typed_site.h"
#include "ui/graph_view.h"
#include "ui/graph_window_view.h"
#include "ui/grid_view.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace korvex::gui {
namespace {

// A Terzaghi-Bjerrum site as the settlement calculation leaves it: two layers, 10 m of soil,
// 0.5 m after 10 days and 0.8 m after 10 000 days.
struct ConsolidationSession : test::GuiSession<> {
    // Set before any window opens, so the input window reads them at load: 0.5 becomes Text5
    // "0.5", SoilThickness 10 becomes Text10 "10", FillThickness 2.35 becomes Text15 "2.35".
    ConsolidationSession() {
        Module1& st = app.state();
        st.Method = 1;
        st.SettlementCalculated = 1;
        st.NLayers = 2;
        st.SoilThickness = 10.0f;
        st.S10Cons = 0.5f;
        st.S10000Cons = 0.8f;
        st.FillThickness = 2.35f;
        st.FillSettlement = 0.9f;
    }

    // The static_cast relies on the host building a Form4View for "Form4". Processing events first
    // lets the show finish before the lookup.
    Form4View& openInput() {
        app.windows().show<Form4>();
        QApplication::processEvents();
        return *static_cast<Form4View*>(host.viewOf("Form4"));
    }
    // Null until a successful Calculate has opened the results window; the refusal test relies on
    // that.
    Form5View* results() { return static_cast<Form5View*>(host.viewOf("Form5")); }
    // click() emits the button's signals without mouse events. A failed ASSERT here returns only
    // from this helper, and the calling test goes on.
    static void click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        button->click();
        QApplication::processEvents();
    }
};

TEST(ConsolidationViews, TypicalRoadFromTheSiteToTheDrainSpacing) {
    ConsolidationSession s;
    Form4View& input = s.openInput();
    EXPECT_TRUE(input.isVisible());
    EXPECT_EQ(input.windowTitle(), "Input Consolidation and Vertical drains");
    EXPECT_EQ(input.box("Text5")->text(), "0.5");
    EXPECT_EQ(input.box("Text6")->text(), "0.8");
    EXPECT_EQ(input.box("Text10")->text(), "10");
    EXPECT_EQ(input.box("Text15")->text(), "2.35");
    // Option 1 drains both ways, which halves the 10 m to the 5 m path behind the 11574.1 days
    // below (option 2 gives 46296.3 days in the one-way test).
    EXPECT_TRUE(input.option(1)->isChecked());
    EXPECT_TRUE(input.option(3)->isChecked());

    ConsolidationSession::click(input.button("Calculate"));
    // Checked before the results are looked up, so a refusal shows its text rather than a null
    // view.
    ASSERT_TRUE(s.desktop.messages.empty()) << s.desktop.messages[0].text;
    Form5View* results = s.results();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    // D = 2.0183 m: spacings 1.92 and 1.79 m, 943 days with drains, 11 574.1 without (5 m path),
    // 325 days until 0.2 m of rest settlement with drains (see the core calculation tests).
    EXPECT_EQ(results->box("Text1")->text(), "2.02");
    EXPECT_EQ(results->box("Text2")->text(), "1.92");
    EXPECT_EQ(results->box("Text3")->text(), "1.79");
    EXPECT_EQ(results->box("Text5")->text(), "3125.1");
    EXPECT_EQ(results->box("Text7")->text(), "943");
    EXPECT_EQ(results->box("Text8")->text(), "11574.1");
    EXPECT_EQ(results->box("Text14")->text(), "325");
    EXPECT_EQ(results->box("Text15")->text(), "2044");
    EXPECT_EQ(s.desktop.beeps, 1);
    // Buttons are found by exact caption, so the trailing space in "List " is part of the key.
    EXPECT_TRUE(results->button("Optimize Preload")->isEnabled());
    EXPECT_TRUE(results->button("List ")->isEnabled());
}

// A Terzaghi-Bjerrum site of two layers down to 8 m, typed into the settlement window, calculated
// by "Calculate Settlements".
TEST(ConsolidationViews, RoadFromASettlementCalculationToTheDrainDesign) {
    test::GuiSession<> s;
    ConsolidationSession::click(
        test::typeSite(s, test::twoClayLayersDownTo8m()).button("Calculate Settlements"));
    // Here the state comes from the typed site, not from ConsolidationSession's preset values.
    ASSERT_EQ(s.state().SettlementCalculated, 1);
    ASSERT_TRUE(s.desktop.messages.empty()) << s.desktop.messages[0].text;

    s.windows().show<Form4>();
    QApplication::processEvents();
    auto* input = static_cast<Form4View*>(s.host.viewOf("Form4"));
    ASSERT_NE(input, nullptr);
    // What the settlement calculation wrote into the consolidation window.
    const Module1& st = s.state();
    // Expected texts go through the same number formatting as the state values, so the test does
    // not hard-code the settlements the site produces.
    EXPECT_EQ(input->box("Text5")->text(), qs(num::boxText(st.S10Cons)));
    EXPECT_EQ(input->box("Text6")->text(), qs(num::boxText(st.S10000Cons)));
    // The typed site reaches down to 8 m.
    EXPECT_EQ(input->box("Text10")->text(), "8");
    EXPECT_EQ(input->box("Text15")->text(), qs(num::boxText(st.FillThickness)));
    ConsolidationSession::click(input->button("Calculate"));
    ASSERT_TRUE(s.desktop.messages.empty()) << s.desktop.messages[0].text;
    auto* results = static_cast<Form5View*>(s.host.viewOf("Form5"));
    ASSERT_NE(results, nullptr);
    // The drain design depends on U, the period, dw and Ch only: 1.92 m and 1.79 m, 943 days.
    EXPECT_EQ(results->box("Text2")->text(), "1.92");
    EXPECT_EQ(results->box("Text3")->text(), "1.79");
    EXPECT_EQ(results->box("Text7")->text(), "943");
    // 8 m drained both ways: H = 4 m, 4^2 * 2 / (5e-8 * 86 400) = 7407.4 days.
    EXPECT_EQ(results->box("Text8")->text(), "7407.4");
}

TEST(ConsolidationViews, OneWayFlowChosenOnScreenReachesTheCalculation) {
    ConsolidationSession s;
    Form4View& input = s.openInput();
    // Switching to option 2 makes the whole 10 m the drainage path: 10^2 * 2 / (5e-8 * 86 400)
    // gives the 46 296.3 days checked below.
    input.option(2)->click();
    ConsolidationSession::click(input.button("Calculate"));
    // 10^2 * 2 / (5e-8 * 86 400) = 46 296.3 days.
    ASSERT_NE(s.results(), nullptr);
    EXPECT_EQ(s.results()->box("Text8")->text(), "46296.3");
}

TEST(ConsolidationViews, RefusedInputShowsItsMessageAndNoResults) {
    ConsolidationSession s;
    Form4View& input = s.openInput();
    // A thickness of 0 is refused before any result is made: one message, and no results window,
    // neither view nor model.
    input.box("Text10")->setText("0");
    ConsolidationSession::click(input.button("Calculate"));
    ASSERT_EQ(s.desktop.messages.size(), 1u);
    EXPECT_EQ(s.desktop.messages[0].text,
              "The total thickness of Soil layers is unknown because it is not set automatic by "
              "settlement Calculation; Please give a value.");
    EXPECT_EQ(s.results(), nullptr);
    EXPECT_FALSE(s.windows().isLoaded("Form5"));

    input.box("Text10")->setText("10");
    // With the thickness valid again, a negative drain diameter is the next refusal. Messages
    // accumulate, so this one is at index 1.
    input.box("Text3")->setText("-0.065");
    ConsolidationSession::click(input.button("Calculate"));
    ASSERT_EQ(s.desktop.messages.size(), 2u);
    EXPECT_EQ(s.desktop.messages[1].text,
              "The Equivalent draindiameter [m] must be a number greater than 0.");
    EXPECT_EQ(s.results(), nullptr);
}

TEST(ConsolidationViews, GraphButtonsOpenTheGraphAndTheListReplacesIt) {
    ConsolidationSession s;
    ConsolidationSession::click(s.openInput().button("Calculate"));
    Form5View* results = s.results();
    ASSERT_NE(results, nullptr);
    ConsolidationSession::click(results->button("Settlement Drains"));
    // Each graph window's view is a GraphWindowView, whose print button carries the caption "Print
    // " with its space.
    auto* graph = static_cast<GraphWindowView*>(s.host.viewOf("Form6"));
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(graph->windowTitle(), "Graphs");
    EXPECT_EQ(graph->printButton()->text(), "Print ");

    ConsolidationSession::click(results->button("List Settlements vs Time"));
    // Opening the list unloads the graph window it replaces.
    EXPECT_EQ(s.host.viewOf("Form6"), nullptr);
    auto* list = static_cast<Form7View*>(s.host.viewOf("Form7"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "List of Settlements vs time");
    // 20 time rows and 8 columns, the last (index 7) headed "Secondary".
    EXPECT_EQ(list->table().rowCount(), 20);
    EXPECT_EQ(list->table().horizontalHeaderItem(7)->text(), "Secondary");
    EXPECT_EQ(list->table().columnCount(), 8);
}

TEST(ConsolidationViews, TypingInTheInputWindowSurvivesAClickInAnotherWindow) {
    ConsolidationSession s;
    Form4View& input = s.openInput();
    ConsolidationSession::click(input.button("Calculate"));
    Form5View* results = s.results();
    ASSERT_NE(results, nullptr);

    // The user types a new degree, then looks at a graph before calculating again.
    QLineEdit* degree = input.box("Text1");
    // Selecting all first makes the typed keys replace the box's text instead of adding to it.
    degree->selectAll();
    QTest::keyClicks(degree, "0.85");
    // A click in the results window must leave the unsaved text in the input box. Only the second
    // Calculate stores it, as DegreeCons 0.85.
    ConsolidationSession::click(results->button("Settlement NO Drains"));
    EXPECT_EQ(degree->text(), "0.85");
    ConsolidationSession::click(input.button("Calculate"));
    EXPECT_FLOAT_EQ(s.state().DegreeCons, 0.85f);
}

TEST(ConsolidationViews, EachResultBoxIsReadOnlyAndAnnouncedByItsOwnLabel) {
    ConsolidationSession s;
    ConsolidationSession::click(s.openInput().button("Calculate"));
    Form5View* results = s.results();
    ASSERT_NE(results, nullptr);
    // Not by the caption of the frame around them; the yearly flow shares its label.
    const std::pair<const char*, const char*> cases[] = {
        {"Text1", "Drainzone [m]:"},
        {"Text8", "Consolidation time for vertical flow only [days]:"},
        {"Text19", "Required discharge flow capacity [m3/s] [m3/year]:"},
        {"Text16", "Difference S10 000 ...SConsolidation time "},
        {"Text10", "days for horizontal flow [m]:"},
        {"Text15", "m [days]:"},
    };
    // Each box is checked for read-only state and for the accessible name its view gives it,
    // compared with the exact label text, fragments included.
    for (const auto& [box, label] : cases) {
        QLineEdit* edit = results->box(box);
        ASSERT_NE(edit, nullptr) << box;
        EXPECT_TRUE(edit->isReadOnly()) << box;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), label)
            << box;
    }
}

// Saves screenshots of the input, results, two-graph-series, both Form6 graphs and list windows.
// Form6 is looked up again after each button, since each opening may bring a new view.
TEST(ConsolidationViews, ScreenshotsOfTheInputResultGraphAndListWindows) {
    ConsolidationSession s;
    Form4View& input = s.openInput();
    test::saveScreenshot(&input, "consolidation-input");
    ConsolidationSession::click(input.button("Calculate"));
    test::saveScreenshot(s.results(), "consolidation-results");
    ConsolidationSession::click(s.results()->button("Drains + NO Drains"));
    auto* fiveSeries = static_cast<GraphWindowView*>(s.host.viewOf("Form15"));
    ASSERT_NE(fiveSeries, nullptr);
    test::saveScreenshot(fiveSeries, "consolidation-drains-no-drains");
    ConsolidationSession::click(s.results()->button("Settlement Time Drains"));
    test::saveScreenshot(s.host.viewOf("Form6"), "consolidation-rest-settlement-time");
    ConsolidationSession::click(s.results()->button("Settlement Drains"));
    test::saveScreenshot(s.host.viewOf("Form6"), "consolidation-settlement-drains");
    ConsolidationSession::click(s.results()->button("List Settlements vs Time"));
    test::saveScreenshot(s.host.viewOf("Form7"), "consolidation-list");
}

} // namespace
} // namespace korvex::gui
