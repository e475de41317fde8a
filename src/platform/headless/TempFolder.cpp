/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "platform/headless/TempFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace pawpath::platform {

TempFolder::TempFolder(const std::string& label) {
    const char* root = std::getenv("PAWPATH_TEST_TMP");
    const std::string base = root && *root ? root : "/tmp";
    std::error_code ec;
    // An error here is left for mkdtemp to run into.
    std::filesystem::create_directories(base, ec);
    std::string pattern = base + "/" + label + "-XXXXXX";
    // mkdtemp rewrites the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder under " + base);
    path = buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace pawpath::platform
