/*
 * Opens the extra-fill and removal-time result windows on a fresh GUI session and checks how they
 * are laid out. The extra-fill window must either show every row of both its tables or have grown
 * to the screen's usable height. The removal-time grid must right-align its text, including the
 * "not reached" that case 1 shows.
 */
#include "consolidation/rest_settlement_times.h"
#include "preload/form11_extra_fill_results.h"
#include "preload/form11_extra_fill_results_view.h"
#include "preload/form12_removal_time.h"
#include "support/gui_session.h"
#include "support/screenshot.h"
#include "ui/graph_window_view.h"
#include "ui/grid_view.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <gtest/gtest.h>

namespace korvex::gui {
namespace {

// True when the last row's bottom edge lies inside the viewport, so no scrolling is needed. The
// table must hold at least one row.
bool showsEveryRow(GridView& table) {
    const int last = table.rowCount() - 1;
    return table.rowViewportPosition(last) + table.rowHeight(last) <= table.viewport()->height();
}

TEST(PreloadResultViews, TheExtraFillTablesOpenWithEveryTimeRowWhereTheScreenHasRoom) {
    test::GuiSession<> s;
    s.windows().show<Form11>();
    QApplication::processEvents();
    auto* view = static_cast<Form11View*>(s.host.viewOf("Form11"));
    // The 16 times and the removal time under them.
    ASSERT_EQ(view->totals().rowCount(), 17);
    const bool everyRow = showsEveryRow(view->totals()) && showsEveryRow(view->restLayers());
    // The screen's available height less one title bar is the most the window can take, so a
    // window at least this tall has grown as far as it can.
    const int screenRoom = view->screen()->availableGeometry().height() -
                           view->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_TRUE(everyRow || view->height() >= screenRoom) << view->height();
}

TEST(PreloadResultViews, NotReachedStandsRightAlignedWithTheRemovalTimesScreenshot) {
    test::GuiSession<> s;
    Module1& st = s.state();
    st.SpacingTriPre = 1.92f;
    st.TPreload(1) = 10; // a preload stands
    // A removal time at the limit makes case 1 read "not reached", which row 0 is checked for
    // below.
    st.TRemove(1) = kRestTimeLimitDays;
    for (int c = 2; c <= 6; ++c) {
        st.ExtraFill(c) = 0.5f * static_cast<float>(c - 1);
        st.TRemove(c) = 400.0f - 50.0f * static_cast<float>(c);
    }
    s.windows().show<Form12>();
    QApplication::processEvents();
    QWidget* view = s.host.viewOf("Form12");
    GridView* table = static_cast<GraphWindowView*>(view)->gridView();
    ASSERT_EQ(table->item(0, 1)->text(), "not reached");
    for (int row : {0, 1}) {
        EXPECT_TRUE(table->item(row, 1)->textAlignment() & Qt::AlignRight) << row;
    }
    test::saveScreenshot(view, "preload-removal-time-case-1-not-reached");
}

} // namespace
} // namespace korvex::gui
