// The platform services a scene can reach. The backend owns them and hands
// the scene plain pointers; a test may leave any of them empty.
#pragma once

namespace pawpath::platform {

class PreferenceStore;
class AudioService;
class ScreenService;
class ApplicationService;
class ImageService;
class AdService;
class TextMeasure;

struct Services {
    PreferenceStore* preferences = nullptr;
    AudioService* audio = nullptr;
    ScreenService* screen = nullptr;
    ApplicationService* application = nullptr;
    ImageService* images = nullptr;
    AdService* ads = nullptr;
    TextMeasure* textMeasure = nullptr;  // none: texts keep the size they are given
};

}  // namespace pawpath::platform
