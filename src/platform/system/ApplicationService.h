// The application around the game: leaving it, handing an address to the
// system, who it is, where it may keep files, and the log.
#pragma once

#include <string>

namespace pawpath::platform {

class ApplicationService {
public:
    virtual ~ApplicationService() = default;

    virtual void        Quit() = 0;                               // the program ends after the current frame
    virtual void        OpenURL(const std::string& url) = 0;      // fire and forget; no result is reported
    virtual std::string GetIdentifier() const = 0;                // package identifier, e.g. "com.example.game"
    virtual std::string GetSystemLanguage() const = 0;            // ISO 639-1 code in lower case ("vi", "en"); empty when unknown
    virtual std::string GetPersistentDataPath() const = 0;        // a folder that exists and survives runs, no trailing separator
    virtual void        Log(const std::string& line) = 0;         // one line, no trailing newline
};

}  // namespace pawpath::platform
