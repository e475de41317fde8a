// A folder of its own for one test or one harness, under $PAWPATH_TEST_TMP
// (or /tmp), removed with everything in it when the object goes.
#pragma once

#include <string>

namespace pawpath::platform {

class TempFolder {
public:
    explicit TempFolder(const std::string& label = "pawpath");
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    // `name` inside the folder.
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

}  // namespace pawpath::platform
