#pragma once

// A site typed into the settlement input window as a user types it, for the gui tests that need a
// site to calculate: the sites of the core tests (core/settlement/settlement_site.h), key by key.
//
//     SiteInput site = softBjerrumSite();
//     gui::Form1View& input = typeSite(s, site);
//     QTest::mouseClick(input.button("Calculate Settlements"), Qt::LeftButton);

#include "core/settlement/settlement_site.h"
#include "settlement/form1_settlement_input_view.h"
#include "support/gui_session.h"
#include "support/typing.h"

#include <QCheckBox>

#include <stdexcept>
#include <string>
#include <utility>

namespace korvex::test {

// A Terzaghi-Bjerrum site whose fill and saturated soil masses are left as a fresh window shows
// them, with the submergence switch off, and one water table.
inline SiteInput freshWindowSite(const char* surface, const char* watertable) {
    SiteInput site;
    site.surface = surface;
    site.watertable = site.newWatertable = watertable;
    site.fill = "1.6";
    site.fillSat = "2";
    site.avgSat = "1.5";
    site.submergence = false;
    return site;
}

// Two soft layers under a surface at 0, the water table far below, a fill of 1 t/m3 and a
// required level of 2 m; the second layer ends at `bottom`, so the soil is -bottom metres thick.
inline SiteInput twoSoftLayers(const char* bottom = "-2") {
    SiteInput site = freshWindowSite("0", "-5");
    site.fill = "1";
    site.rows = {{"-1", "1", "0", "1", "1", "0", "0", "0"},
                 {bottom, "1", "0", "1", "1", "0", "0", "0"}};
    return site;
}

// Two layers of clay down to 8 m under a water table 1 m down.
inline SiteInput twoClayLayersDownTo8m() {
    SiteInput site = freshWindowSite("0", "-1");
    site.rows = {{"-3", "1.4", "0.03", "2", "0.6", "0", "0", "0.02"},
                 {"-8", "1.3", "0.05", "3", "1.2", "0", "0", "0.04"}};
    return site;
}

// The site's method chosen as the Settlement menu chooses it, the input window shown, and every
// box, the submergence switch and each layer cell of the site typed into its view.
template <class Desktop> gui::Form1View& typeSite(GuiSession<Desktop>& s, const SiteInput& site) {
    s.state().Method = site.method;
    s.windows().template show<Form1>();
    auto* view = s.template view<gui::Form1View>("Form1");
    if (view == nullptr) {
        throw std::logic_error("The settlement input window has no view");
    }
    const std::pair<const char*, std::string> boxes[] = {
        {"Text4", site.surface},
        {"Text5", site.watertable},
        {"Text15", site.newWatertable},
        {"Text7", site.layers.empty() ? std::to_string(site.rows.size()) : site.layers},
        {"Text6", site.fill},
        {"Text8", site.fillSat},
        {"Text9", site.avg},
        {"Text10", site.avgSat},
        {"Text11", site.required},
        {"Text12", site.time},
        {"Text13", site.increment},
        {"Text14", site.fillLayers},
    };
    for (const auto& [name, text] : boxes) {
        typeBox(view->box(name), QString::fromStdString(text));
    }
    if (view->submergence().isChecked() != site.submergence) {
        view->submergence().click();
    }
    for (std::size_t r = 0; r < site.rows.size(); ++r) {
        for (int c = 1; c <= 8; ++c) {
            const std::string& text = site.rows[r][static_cast<std::size_t>(c - 1)];
            if (!text.empty()) {
                typeCell(view->layerTable(), static_cast<int>(r) + 1, c,
                         QString::fromStdString(text));
            }
        }
    }
    return *view;
}

} // namespace korvex::test
