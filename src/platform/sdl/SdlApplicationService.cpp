#include "platform/sdl/SdlApplicationService.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/system/LocaleEnvironment.h"

namespace pawpath::platform {

SdlApplicationService::SdlApplicationService(std::string identifier, std::string dataPath, bool openAddresses)
    : identifier(std::move(identifier)), dataPath(std::move(dataPath)), openAddresses(openAddresses) {}

bool SdlApplicationService::IsWebAddress(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        std::size_t i = 0;
        for (; prefix[i] != '\0'; ++i) {
            if (i >= url.size() || std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    std::size_t hostStart = 0;
    if (startsWith("https://")) {
        hostStart = 8;
    } else if (startsWith("http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (url.size() <= hostStart) return false;
    // The address goes through a shell helper (xdg-open); spaces, quotes and
    // control characters have no place in an address the game builds.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    }
    return true;
}

void SdlApplicationService::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log("refused to open address (only http and https): " + url);
        return;
    }
    if (!openAddresses) {
        Log("not opening address in a headless run: " + url);
        return;
    }
    Log("opening address: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) Log(std::string("could not open address: ") + SDL_GetError());
}

std::string SdlApplicationService::GetSystemLanguage() const {
    // A desktop says it in its locale variables, which the preferred-locale
    // call only half reads (LANG, never LC_ALL or LC_MESSAGES); a phone sets
    // none of them and answers through that call.
    if (auto language = LocaleEnvironment::Language([](const char* name) { return std::getenv(name); })) {
        return *language;
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // NULL with no error is the normal answer under LANG=C.
    if (locales == nullptr) return {};
    std::string language;
    if (locales[0].language != nullptr) {
        for (const char* p = locales[0].language; *p != '\0'; ++p) {
            language += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        }
    }
    SDL_free(locales);
    if (language.size() < 2 || language.size() > 3) return {};
    return language;
}

void SdlApplicationService::Log(const std::string& line) {
    // One write per line keeps lines whole when stderr is shared with SDL's own messages.
    const std::string out = line + "\n";
    std::fwrite(out.data(), 1, out.size(), stderr);
    std::fflush(stderr);
}

}  // namespace pawpath::platform
