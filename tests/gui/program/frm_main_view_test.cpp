/*
 * Runs the program from Main on a session left at its pre-Main state and checks the main window.
 * The splash opens first, and its Command1 button replaces it with the main window. Its menus,
 * toolbar and status bar are then compared caption by caption, along with its enabled actions.
 * Further tests close the main window and expect every window unloaded and its geometry stored in
 * settings. Others move a stored off-screen place back onto the primary screen and round-trip
 * pixel positions through twips.
 */
#include "app/twips.h"
#include "program/frm_main_view.h"
#include "program/frm_splash.h"
#include "support/gui_session.h"
#include "support/screenshot.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace korvex::gui {
namespace {

// The program before Main: Main gives the state its start-up values.
struct GuiStart : test::GuiSession<> {
    // Every view is registered, so host.viewOf finds the splash, main and About windows.
    GuiStart() : GuiSession(registerAllViews, test::StartValues::LeftToMain) {}
};

// Separators read as "-", so a menu's layout is compared and not just its captions. The &
// mnemonics and trailing spaces in action texts are kept as they stand.
QStringList captionsOf(const QList<QAction*>& actions) {
    QStringList captions;
    for (QAction* action : actions) {
        captions << (action->isSeparator() ? QString("-") : action->text());
    }
    return captions;
}

TEST(MainWindowView, StartAcceptOpensTheMainWindowWithMenusToolbarStatusBarScreenshot) {
    GuiStart s;
    ASSERT_TRUE(Main(s.app));
    WindowView* splash = s.host.viewOf("frmSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    test::saveScreenshot(splash, "start-window");

    // Accepting the splash must unload frmSplash and show frmMain.
    splash->findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    EXPECT_FALSE(s.windows().isLoaded("frmSplash"));
    auto* main = static_cast<FrmMainView*>(s.host.viewOf("frmMain"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), "Setllement and Consolidation");

    auto* bar = main->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(captionsOf(bar->actions()),
              (QStringList{
                  "&File   ", "&View         ", "Settlement (Undrained Soft Soil Creep model)   ",
                  "Consolidation  (Terzaghi/Barron model)", "Observations      ", "&Help"}));
    QMenu* file = bar->actions()[0]->menu();
    // The two separators in a row before Exit are expected as they stand.
    EXPECT_EQ(captionsOf(file->actions()), (QStringList{"&Open...", "-", "&Save", "-", "&List file",
                                                        "-", "&Print...", "-", "-", "E&xit"}));
    EXPECT_EQ(captionsOf(main->settlementMenu()->actions()),
              (QStringList{"Terzaghi-&Bjerrum (Anglo-American method)",
                           "Terzaghi-&Koppejan (Dutch method)"}));

    auto* toolbar = main->findChild<QToolBar*>("tbToolBar");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(captionsOf(toolbar->actions()), (QStringList{"New", "Open", "Save", "Print"}));
    EXPECT_TRUE(main->findChild<QStatusBar*>("sbStatusBar")->isVisible());

    EXPECT_TRUE(main->action("mnulistfile")->isEnabled());
    EXPECT_TRUE(main->action("tb:Open")->isEnabled());
    EXPECT_TRUE(main->action("mnuFileOpen")->isEnabled());
    EXPECT_TRUE(main->action("tb:Save")->isEnabled());
    EXPECT_TRUE(main->action("tb:Print")->isEnabled());
    EXPECT_TRUE(main->action("MnuObservation")->isEnabled());
    EXPECT_TRUE(main->action("mnuHelpAbout")->isEnabled());
    test::saveScreenshot(main, "main-window");

    // The View menu's toolbar item toggles; since the toolbar starts visible, one trigger hides
    // it.
    main->action("mnuViewToolbar")->trigger();
    EXPECT_FALSE(toolbar->isVisible());

    main->action("mnuHelpAbout")->trigger();
    ASSERT_NE(s.host.viewOf("frmAbout"), nullptr);
    EXPECT_EQ(s.host.viewOf("frmAbout")->windowTitle(), "About KORVEX");
    test::saveScreenshot(s.host.viewOf("frmAbout"), "about-window");
}

TEST(MainWindowView, ClosingTheMainWindowClosesEveryWindowAndStoresItsGeometry) {
    GuiStart s;
    ASSERT_TRUE(Main(s.app));
    // Calls the splash's handler directly rather than clicking its button, which reaches the same
    // main window.
    s.windows().find<frmSplash>()->Command1_Click();
    auto* main = static_cast<FrmMainView*>(s.host.viewOf("frmMain"));
    ASSERT_NE(main, nullptr);
    // The open About window must be closed too when the main window closes.
    main->action("mnuHelpAbout")->trigger();
    // Moving the window gives it a place to store; the MainLeft and MainHeight keys must both
    // appear afterwards.
    main->move(150, 120);
    QApplication::processEvents();
    main->close();
    QApplication::processEvents();
    EXPECT_TRUE(s.windows().loadedInOrder().empty());
    EXPECT_TRUE(s.desktop.settings.count("Settings/MainLeft"));
    EXPECT_TRUE(s.desktop.settings.count("Settings/MainHeight"));
}

TEST(MainWindowView, AnOffScreenGeometryIsMovedBackOntoAScreen) {
    GuiStart s;
    // These places lie far outside any screen. setDefaults gives the state its start-up values
    // without Main, so frmMain reads these keys when it is shown.
    s.desktop.settings["Settings/MainLeft"] = "9000000";
    s.desktop.settings["Settings/MainTop"] = "-9000000";
    s.state().setDefaults();
    s.windows().show<frmMain>();
    WindowView* main = s.host.viewOf("frmMain");
    ASSERT_NE(main, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(main->frameGeometry()));
}

// The main window's place is stored in twips and read back at the next start. At 96 dpi a pixel
// is 15 twips: x = -5 px is stored as -75 twips, and -75 / 15 = -5 px again, not -4.
TEST(MainWindowView, AStoredPlaceComesBackOnEitherSideOfThePrimaryScreensOrigin) {
    // Zero and ±1 px test the smallest values on either side of the origin, and ±1000 a far one.
    for (const int pixels : {-1000, -5, -1, 0, 1, 5, 1000}) {
        EXPECT_EQ(twipsToPixels(pixelsToTwips(pixels, nullptr), nullptr), pixels) << pixels;
    }
}

} // namespace
} // namespace korvex::gui
