/*
 * Checks that a consolidation input window left open follows each settlement calculation. After
 * the first site is calculated, its drained thickness box shows the site's depth; consolidation
 * results are then calculated for it. A deeper site calculated next updates that box, and the
 * results window for the old site is unloaded, view and model alike.
 */
#include "consolidation/form4_consolidation_input.h"
#include "consolidation/form4_consolidation_input_view.h"
#include "consolidation/form5_consolidation_results_view.h"
#include "consolidation/register_views.h"
#include "settlement/form1_settlement_input.h"
#include "settlement/form1_settlement_input_view.h"
#include "support/gui_session.h"
#include "support/typed_site.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace korvex::test {
namespace {

// A real mouse press and release, then pending events, so that windows the handler opens exist
// before the next lookup.
void click(QPushButton* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

TEST(ConsolidationFollowsSettlement, TheOpenInputWindowTakesEachSiteAndOldResultsClose) {
    SettlementSession s;
    gui::registerConsolidationViews(s.host);
    s.state().Method = 1;
    s.windows().show<Form1>();
    s.windows().show<Form4>();
    auto* settlement = s.view<gui::Form1View>("Form1");
    auto* consolidation = s.view<gui::Form4View>("Form4");
    ASSERT_NE(settlement, nullptr);
    ASSERT_NE(consolidation, nullptr);

    typeSite(s, twoSoftLayers("-2"));
    click(settlement->button("Calculate Settlements"));
    // The site's lowest layer ends at -2 m, and the box shows that depth as a positive thickness,
    // "2".
    EXPECT_EQ(consolidation->box("Text10")->text(), "2");
    click(consolidation->button("Calculate"));
    auto* results = s.view<gui::Form5View>("Form5");
    ASSERT_NE(results, nullptr) << (s.desktop.messages.empty() ? "" : s.desktop.messages[0].text);
    EXPECT_TRUE(results->isVisible());

    // Row 2, column 1 of the layer table moves the lower layer's bottom to -6 m, so the next
    // calculation sees a 6 m site.
    typeCell(settlement->layerTable(), 2, 1, "-6");
    click(settlement->button("Calculate Settlements"));
    EXPECT_EQ(consolidation->box("Text10")->text(), "6");
    // The results computed for the 2 m site must not stay open once the site has changed.
    EXPECT_EQ(s.host.viewOf("Form5"), nullptr);
    EXPECT_FALSE(s.windows().isLoaded("Form5"));
}

} // namespace
} // namespace korvex::test
