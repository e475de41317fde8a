// Shows the interface in Vietnamese on a Vietnamese device: decided once when
// the object wakes, before the first frame, by replacing the texts it was
// given, their sizes and the button images that must grow for longer words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flow/language/buttonUpdate.h"
#include "flow/language/languageSet.h"
#include "platform/Component.h"

namespace pawpath::platform {
class Scene;
class Text;
}

namespace pawpath {

class LanguageSetup : public platform::Component {
public:
    static constexpr std::string_view kVietnameseLevelWord = "Cấp độ";

    bool testVN = false;               // Vietnamese whatever the device says
    std::string levelConver = "Level"; // the word of the HUD's level line
    std::vector<languageSet> listLanguage;
    std::vector<buttonUpdate> listbuttonUpdate;
    // False keeps the default language on a Vietnamese device too (the
    // command line's choice of the default language).
    bool readSystemLanguage = true;

    // The scene's set-up, woken at once: `forcedLanguage` "vi" or "en"
    // shows that language whatever the device says; empty asks the device.
    static LanguageSetup& Create(platform::Scene& scene, std::string_view forcedLanguage);

    void Awake() override;

    bool IsVietnamese() const { return vietnamese; }

    // Writes the listed text `name` into `text` in the default language and
    // enters `text` for replacement. False, and nothing written, for a name
    // that is not in the list of interface texts.
    bool Show(std::string_view name, platform::Text& text);
    // The listed text `name` in the chosen language, for a text that changes
    // after the choice (a switch's state); the name itself when not listed.
    std::string Word(std::string_view name) const;

    // "vi", "VI", "vi-VN" and "vi_VN" all name Vietnamese.
    static bool IsVietnameseCode(std::string_view language);

private:
    bool ChooseVietnamese() const;
    void Apply();

    bool vietnamese = false;
};

}  // namespace pawpath
