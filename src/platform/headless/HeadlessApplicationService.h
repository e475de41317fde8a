// The application as the test sees it: log lines, opened addresses and quit
// requests are recorded; identity, language and data folder are settable.
#pragma once

#include <string>
#include <vector>

#include "platform/system/ApplicationService.h"

namespace pawpath::platform {

class HeadlessApplicationService : public ApplicationService {
public:
    void Quit() override { ++quitRequests; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    std::string GetIdentifier() const override { return identifier; }
    std::string GetSystemLanguage() const override { return systemLanguage; }
    std::string GetPersistentDataPath() const override { return dataPath; }
    void Log(const std::string& line) override;

    const std::vector<std::string>& GetLogLines() const { return logLines; }
    const std::vector<std::string>& GetOpenedUrls() const { return openedUrls; }
    int GetQuitRequests() const { return quitRequests; }
    // True when some log line contains `text`.
    bool HasLogged(const std::string& text) const;

    std::string identifier = "com.pawpath.game";
    std::string systemLanguage = "en";
    std::string dataPath;
    bool echoLog = false;  // also print each line, for watching a run by hand

private:
    std::vector<std::string> logLines;
    std::vector<std::string> openedUrls;
    int quitRequests = 0;
};

}  // namespace pawpath::platform
