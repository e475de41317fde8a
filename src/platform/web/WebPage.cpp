/*
 * Bridges the game and the page's JavaScript in both directions. Calls from the page enter through
 * the exported C functions, pass to the On methods and run whichever hook is set in one shared
 * set; an empty hook is skipped. Calls to the page test for the function on Module first, so a
 * page without it gives zero insets or no action.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <utility>

namespace pawpath::platform {

namespace {

// Built on first use, so the hooks can be set or called at any point of startup without depending
// on the order of static initialisation.
WebPage::Hooks& CurrentHooks() {
    static WebPage::Hooks hooks;
    return hooks;
}

}  // namespace

void WebPage::SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }

void WebPage::ClearHooks() { CurrentHooks() = Hooks{}; }

void WebPage::KeepFiles(bool now) {
    // The page's script owns the IndexedDB copy: it joins writes that come
    // close together into one copy and never runs two at once.
    EM_ASM({ if (Module.pawpathKeepFiles) Module.pawpathKeepFiles(arguments[0]); }, now ? 1 : 0);
}

PixelRect WebPage::SafeAreaInsets() {
    const double left = EM_ASM_DOUBLE({ return Module.pawpathInset ? Module.pawpathInset("left") : 0; });
    const double top = EM_ASM_DOUBLE({ return Module.pawpathInset ? Module.pawpathInset("top") : 0; });
    const double right = EM_ASM_DOUBLE({ return Module.pawpathInset ? Module.pawpathInset("right") : 0; });
    const double bottom = EM_ASM_DOUBLE({ return Module.pawpathInset ? Module.pawpathInset("bottom") : 0; });
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right), static_cast<float>(bottom)};
}

float WebPage::DevicePixelRatio() {
    // A missing or zero ratio becomes 1, so callers that multiply by it keep their sizes.
    return static_cast<float>(EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; }));
}

void WebPage::Ended() {
    EM_ASM({ if (Module.pawpathEnded) Module.pawpathEnded(); });
}

void WebPage::OnHidden() {
    if (CurrentHooks().hidden) CurrentHooks().hidden();
}

void WebPage::OnShown() {
    if (CurrentHooks().shown) CurrentHooks().shown();
}

void WebPage::OnLeave() {
    // The hook runs before the copy is started, so that files it writes are already in the data
    // folder when KeepFiles is called. The copy is requested even when no hook is set.
    if (CurrentHooks().leave) CurrentHooks().leave();
    KeepFiles(true);
}

}  // namespace pawpath::platform

// What the page's script calls (exported by the link).
extern "C" {
EMSCRIPTEN_KEEPALIVE void pawpath_page_hidden() { pawpath::platform::WebPage::OnHidden(); }
EMSCRIPTEN_KEEPALIVE void pawpath_page_shown() { pawpath::platform::WebPage::OnShown(); }
EMSCRIPTEN_KEEPALIVE void pawpath_page_leave() { pawpath::platform::WebPage::OnLeave(); }
}
