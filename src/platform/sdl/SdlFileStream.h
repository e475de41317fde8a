// Files handed to SDL's loaders (fonts, sounds) as streams opened by the
// game itself: without waiting, and only when they are plain files.
#pragma once

#include <string>

struct SDL_RWops;

namespace pawpath::platform {

class SdlFileStream {
public:
    // A stream over `path` that the caller (or the loader it is given to)
    // closes; nullptr with `error` set when the file cannot be read.
    static SDL_RWops* Open(const std::string& path, std::string& error);
};

}  // namespace pawpath::platform
