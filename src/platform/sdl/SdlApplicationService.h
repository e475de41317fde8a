// The application service on a desktop: quitting ends the frame loop, web
// addresses go to the system browser, the log goes to stderr.
#pragma once

#include <string>
#include <utility>

#include "platform/system/ApplicationService.h"

namespace pawpath::platform {

class SdlApplicationService : public ApplicationService {
public:
    // `openAddresses` false keeps automated runs from starting a browser; the
    // request is still checked and logged.
    SdlApplicationService(std::string identifier, std::string dataPath, bool openAddresses);

    void        Quit() override { quitRequested = true; }
    void        OpenURL(const std::string& url) override;
    std::string GetIdentifier() const override { return identifier; }
    std::string GetSystemLanguage() const override;
    std::string GetPersistentDataPath() const override { return dataPath; }
    void        Log(const std::string& line) override;

    bool QuitRequested() const { return quitRequested; }
    // The data folder is settled after the log is needed, so it comes later.
    void SetPersistentDataPath(std::string path) { dataPath = std::move(path); }

    // Only web addresses may leave the game: a file: or custom-scheme address
    // built from stored text could start any program on the machine.
    static bool IsWebAddress(const std::string& url);

private:
    std::string identifier;
    std::string dataPath;
    bool openAddresses = true;
    bool quitRequested = false;
};

}  // namespace pawpath::platform
