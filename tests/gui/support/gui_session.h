#pragma once

// The program on the real Qt views: a desktop, the application with its windows' models and a
// host with the views registered, as a gui test starts it. Every window still loaded is unloaded
// at the end, as closing the main window does.
//
//     GuiSession<> s;                                    // every view, the recording FakeDesktop
//     GuiSession<NoPrinterDesktop> s;                    // a QtDesktop of the test's own
//     GuiSession<> s{gui::registerSettlementViews};      // only these views
//     GuiSession<> s{gui::registerAllViews, StartValues::LeftToMain};

#include "app/application.h"
#include "app/gui_host.h"
#include "app/qt_desktop.h"
#include "program/program_windows.h"
#include "program/register_views.h"
#include "settlement/register_views.h"
#include "state/module1.h"
#include "support/fake_desktop.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvex::test {

// A Qt desktop that records messages and printed graphs instead of opening modal boxes or
// printing.
class RecordingQtDesktop : public gui::QtDesktop {
public:
    struct Message {
        std::string text;
        int style;
        std::string caption;
    };
    std::vector<Message> messages;
    int beeps = 0;
    int printedGraphs = 0;

    void msgBox(const std::string& text, int style, const std::string& caption) override {
        messages.push_back({text, style, caption});
    }
    void beep() override { ++beeps; }
    bool printerAvailable() override { return true; }
    bool printGraph(const GraphModel&, double, double, PageOrientation) override {
        ++printedGraphs;
        return true;
    }
};

// Set: the start-up values, as after Main. LeftToMain: the state as the program holds it before
// Main, for a test of the start itself.
enum class StartValues { Set, LeftToMain };

template <class Desktop = FakeDesktop> struct GuiSession {
    Desktop desktop;
    Application app{desktop, registerWindowModels};
    gui::GuiHost host{app};

    explicit GuiSession(void (*registerViews)(gui::GuiHost&) = gui::registerAllViews,
                        StartValues start = StartValues::Set) {
        if (start == StartValues::Set) {
            app.state().setDefaults();
        }
        registerViews(host);
    }
    ~GuiSession() { app.windows().unloadAll(); }
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

    Module1& state() { return app.state(); }
    WindowRegistry& windows() { return app.windows(); }
    template <typename View> View* view(std::string_view windowName) {
        return dynamic_cast<View*>(host.viewOf(windowName));
    }
};

// The settlement windows alone, with their messages recorded.
struct SettlementSession : GuiSession<RecordingQtDesktop> {
    SettlementSession() : GuiSession(gui::registerSettlementViews) {}
};

} // namespace korvex::test
