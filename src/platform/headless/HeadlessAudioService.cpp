#include "platform/headless/HeadlessAudioService.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/services/ApplicationService.h"
#include "platform/headless/HeadlessAudioSource.h"

namespace pawpath::platform {

namespace {

std::uint32_t ReadLittle(const char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

// The length of a RIFF/WAVE file from its format and data chunks; the
// samples themselves are never needed without a speaker.
std::optional<double> WaveLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[12];
    if (!in.read(header, 12) || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        const std::uint32_t size = ReadLittle(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return std::nullopt;
            bytesPerSecond = ReadLittle(fmt + 8, 4);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (bytesPerSecond == 0) return std::nullopt;
            return static_cast<double>(size) / bytesPerSecond;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace

const AudioClip* HeadlessAudioService::LoadClip(const std::string& wavPath) {
    const std::string name = std::filesystem::path(wavPath).stem().string();
    if (const AudioClip* known = FindClip(name)) return known;
    const std::optional<double> length = WaveLength(wavPath);
    if (!length) {
        if (log) log->Log("Audio: cannot read the sound " + wavPath);
        return nullptr;
    }
    return RegisterClip(name, *length);
}

const AudioClip* HeadlessAudioService::RegisterClip(const std::string& name, double lengthSeconds) {
    // Sources hold clips by address, so a known name keeps its first clip.
    if (const AudioClip* known = FindClip(name)) return known;
    auto& slot = clips[name];
    slot = std::make_unique<AudioClip>(name, std::max(0.0, lengthSeconds));
    return slot.get();
}

const AudioClip* HeadlessAudioService::FindClip(const std::string& name) const {
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second.get();
}

std::unique_ptr<AudioSource> HeadlessAudioService::CreateSource() {
    return std::make_unique<HeadlessAudioSource>(*this);
}

void HeadlessAudioService::SetListenerVolume(float volume) { listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

int HeadlessAudioService::CountPlayed(const std::string& clipName) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const PlayedSound& s) { return s.clipName == clipName; }));
}

}  // namespace pawpath::platform
