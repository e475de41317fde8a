/*
 * Decides once, on waking, whether the interface is in Vietnamese, and switches texts and button
 * sizes to match. Texts reach listLanguage through Show: those registered before waking are
 * changed by Apply, later ones by Show itself. Word serves callers that want only the string and
 * registers nothing.
 */
#include "flow/language/LanguageSetup.h"

#include <algorithm>
#include <cctype>

#include "flow/language/InterfaceText.h"
#include "platform/Scene.h"
#include "platform/system/ApplicationService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace pawpath {

bool LanguageSetup::IsVietnameseCode(std::string_view language) {
    if (language.size() < 2) return false;
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    if (lower(language[0]) != 'v' || lower(language[1]) != 'i') return false;
    // The code must end or reach a separator after the two letters: "vi", "VI" and "vi-VN" pass,
    // "vie" does not.
    return language.size() == 2 || language[2] == '-' || language[2] == '_';
}

// testVN wins over the system's language; without an application service the default language
// stays.
bool LanguageSetup::ChooseVietnamese() const {
    if (testVN) return true;
    if (!readSystemLanguage) return false;
    const platform::ApplicationService* app = GetScene().services.application;
    return app && IsVietnameseCode(app->GetSystemLanguage());
}

LanguageSetup& LanguageSetup::Create(platform::Scene& scene, std::string_view forcedLanguage) {
    platform::GameObject& holder = scene.CreateObject("LanguageSetup");
    // Asleep until the choice is set: the language is decided on waking.
    holder.SetActive(false);
    LanguageSetup& setup = holder.AddComponent<LanguageSetup>();
    // A forced code other than Vietnamese leaves both flags false, so the default language is used
    // whatever the system reports.
    setup.testVN = IsVietnameseCode(forcedLanguage);
    setup.readSystemLanguage = forcedLanguage.empty();
    holder.SetActive(true);
    return setup;
}

void LanguageSetup::Awake() {
    vietnamese = ChooseVietnamese();
    if (vietnamese) Apply();
    if (platform::ApplicationService* app = GetScene().services.application) {
        app->Log(vietnamese ? "language: Vietnamese" : "language: English");
    }
}

void LanguageSetup::Apply() {
    levelConver = kVietnameseLevelWord;
    for (const languageSet& entry : listLanguage) {
        for (platform::Text* text : entry.text) {
            if (!text) continue;
            text->text = entry.VNText;
            // Sizes below 1 mean that the text keeps its own.
            if (entry.fontSize >= 1) text->fontSize = entry.fontSize;
        }
    }
    for (const buttonUpdate& entry : listbuttonUpdate) {
        const platform::Vector2 inside = entry.imgInsideSize;
        // The two lists are meant to pair up one to one; a scene that lists
        // fewer inner images than buttons resizes only the pairs it has.
        const std::size_t pairs = std::min(entry.img.size(), entry.imgInside.size());
        for (std::size_t k = 0; k < pairs; ++k) {
            if (entry.img[k]) entry.img[k]->sizeDelta = entry.imgSize;
            if (platform::RectTransform* in = entry.imgInside[k]) {
                in->sizeDelta = inside;
                // An inner size of 40 x 20 gives the offset (20, -10).
                in->anchoredPosition = {inside.x * 0.5f, inside.y * -0.5f};
            }
        }
    }
}

// The entry keeps a pointer to the text, which must therefore outlive any later Apply. An unlisted
// name returns false and leaves the text untouched.
bool LanguageSetup::Show(std::string_view name, platform::Text& text) {
    const InterfaceText* listed = InterfaceText::Find(name);
    if (!listed) return false;
    text.text = listed->text;
    auto entry = std::find_if(listLanguage.begin(), listLanguage.end(),
                              [&](const languageSet& s) { return s.name == name; });
    if (entry == listLanguage.end()) {
        listLanguage.push_back({std::string(name), {}, std::string(listed->vnText), listed->vnFontSize});
        // The iterator is taken afresh because push_back may have moved the entries.
        entry = listLanguage.end() - 1;
    }
    entry->text.push_back(&text);
    // The language was chosen already: a text shown later switches at once.
    if (vietnamese) {
        // Read from the entry rather than the table, so wording already in listLanguage under this
        // name takes precedence.
        text.text = entry->VNText;
        if (entry->fontSize >= 1) text.fontSize = entry->fontSize;
    }
    return true;
}

std::string LanguageSetup::Word(std::string_view name) const {
    const InterfaceText* listed = InterfaceText::Find(name);
    // An unknown name comes back as the word itself.
    if (!listed) return std::string(name);
    return std::string(vietnamese ? listed->vnText : listed->text);
}

}  // namespace pawpath
