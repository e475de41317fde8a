// How long a RIFF/WAVE file plays, read from its format and data chunks
// alone: the samples are left on disk until a mixer wants them.
#pragma once

#include <optional>
#include <string>

namespace pawpath::platform {

class WaveHeader {
public:
    // Nothing for a file that cannot be read or is no WAV.
    static std::optional<double> Length(const std::string& path);
};

}  // namespace pawpath::platform
