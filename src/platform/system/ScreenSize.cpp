/*
 * Each call asks the screen service anew and keeps no copy; the scene's input answers only when
 * that pointer is null.
 */
#include "platform/system/ScreenSize.h"

#include "platform/Scene.h"
#include "platform/system/ScreenService.h"

namespace pawpath::platform {

Vector2 GetScreenSize(Scene& scene) {
    if (const ScreenService* screen = scene.services.screen) {
        return {static_cast<float>(screen->GetWidth()), static_cast<float>(screen->GetHeight())};
    }
    return scene.GetInput().GetScreenSize();
}

}  // namespace pawpath::platform
