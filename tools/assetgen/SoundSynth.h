// Renders the game's sounds from their recipes (assets/sounds.json):
// voices of band-limited oscillators, FM bells or filtered noise, each note
// shaped by an envelope, mixed, echoed and normalised.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pawpath::assetgen {

struct SoundNote {
    float hz = 440.0f;
    float start = 0.0f;    // seconds from the sound's start
    float length = 0.1f;   // seconds until the release begins
    float velocity = 1.0f;
};

struct SoundVoice {
    std::string wave = "sine";  // sine, triangle, square, saw, fm, noise
    int harmonics = 8;          // for triangle, square and saw
    float attack = 0.005f;
    float decay = 0.2f;         // time constant of the fall to the sustain level
    float sustain = 0.0f;
    float release = 0.05f;
    float gain = 1.0f;
    float ratio = 2.0f;         // fm: modulator frequency over carrier frequency
    float index = 1.0f;         // fm: modulation depth at the note's start
    float indexDecay = 0.2f;    // fm: time constant of the depth's fall
    float glide = 0.0f;         // semitones the pitch starts away from the note
    float glideTime = 0.05f;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;  // semitones
    std::string filter = "low"; // noise: low, band or high
    float cutoff = 2000.0f;
    float cutoffEnd = 0.0f;     // noise: cutoff at the note's end; 0 keeps it fixed
    float resonance = 0.7f;
    std::vector<SoundNote> notes;
};

struct SoundRecipe {
    std::string name;
    float duration = 0.5f;
    float peak = 0.8f;     // the loudest sample, as a share of full scale
    bool loop = false;     // notes running past the end wrap round to the start
    float echoDelay = 0.0f;
    float echoFeedback = 0.0f;
    int echoRepeats = 4;
    std::vector<SoundVoice> voices;
};

class SoundSynth {
public:
    // Parses the recipe file; throws std::runtime_error with the sound's
    // name for a bad entry.
    static std::vector<SoundRecipe> Load(const std::string& path, int& sampleRate);
    static SoundRecipe Parse(const std::string& name, const nlohmann::json& recipe);
    // "A4", "C#5", "Eb3" or a number of hertz.
    static float NoteHz(const nlohmann::json& note);

    // Mono samples in [-1, 1]. A one-shot starts and ends at silence; a loop
    // is periodic, so its last sample runs straight into its first.
    static std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);
};

}  // namespace pawpath::assetgen
