/*
 * Keeps each log line in order, echoed to standard output on request, and finds text anywhere
 * within a line, with upper and lower case distinct.
 */
#include "platform/headless/HeadlessApplicationService.h"

#include <algorithm>
#include <iostream>

namespace pawpath::platform {

void HeadlessApplicationService::Log(const std::string& line) {
    logLines.push_back(line);
    if (echoLog) std::cout << line << '\n';
}

bool HeadlessApplicationService::HasLogged(const std::string& text) const {
    return std::any_of(logLines.begin(), logLines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace pawpath::platform
