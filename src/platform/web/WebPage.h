// The page the browser build lives in: what the page's script tells the game
// (hidden, shown again, left) and what the game asks of the page (keep the
// saved files, the viewport's safe-area insets and pixel ratio).
#pragma once

#include <functional>

#include "platform/math/PixelRect.h"

namespace pawpath::platform {

class WebPage {
public:
    struct Hooks {
        std::function<void()> hidden;  // another tab, the phone locked, the app switched
        std::function<void()> shown;   // back in view
        std::function<void()> leave;   // pagehide: the page may never come back
    };

    // The one set of hooks the page's script calls; replaced by each run.
    static void SetHooks(Hooks hooks);
    static void ClearHooks();

    // Copies the data folder to IndexedDB soon (once per burst of writes);
    // `now` starts it at once, for a page that is going away.
    static void KeepFiles(bool now = false);

    // The insets the page's CSS reports for notches and rounded corners, in
    // CSS pixels (left, top, right, bottom as x, y, width, height).
    static PixelRect SafeAreaInsets();
    static float DevicePixelRatio();

    // Tells the page the game has ended (its exit button): there is no
    // window to close, so the page says so.
    static void Ended();

    // Called by the page's script (exported C functions).
    static void OnHidden();
    static void OnShown();
    static void OnLeave();
};

}  // namespace pawpath::platform
