#include "platform/sdl/SdlFileStream.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system/FileBytes.h"

namespace pawpath::platform {

SDL_RWops* SdlFileStream::Open(const std::string& path, std::string& error) {
    // SDL's own opener waits for a writer when a named pipe takes the file's
    // place, and the start would hang there.
    const int fd = FileBytes::OpenForReading(path, error);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        error = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (stream == nullptr) {
        error = SDL_GetError();
        std::fclose(file);
    }
    return stream;
}

}  // namespace pawpath::platform
