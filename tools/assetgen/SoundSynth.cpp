/*
 * Turns JSON sound recipes into mono sample buffers. Load reads the file and passes each entry to
 * Parse, which fills in defaults, converts pitches to hertz and lays out repeated notes. Render
 * then takes one recipe and the sample rate Load reported: it adds every note of every voice into
 * a dry buffer, lays echoes over a copy, fades the end of a one-shot and scales the result to the
 * recipe's peak. Looping recipes wrap notes and echoes round the buffer instead of cutting them
 * off.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace pawpath::assetgen {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Every note fades in and out over at least this long: a step in the
// waveform is heard as a click.
constexpr float kShortestRamp = 0.003f;
// The tail of a one-shot is faded over this long whatever the recipe says.
constexpr float kEndFade = 0.03f;

float Get(const nlohmann::json& j, const char* key, float fallback) {
    return j.contains(key) ? j.at(key).get<float>() : fallback;
}

// Level of a note's envelope `t` seconds after its start.
float Envelope(const SoundVoice& v, float t, float length) {
    const float attack = std::max(v.attack, kShortestRamp);
    const float release = std::max(v.release, kShortestRamp);
    // Rises linearly to 1 over the attack, then falls exponentially towards the sustain level.
    // With sustain 0.5 and decay 0.2, the level 0.2 s after the attack is 0.5 + 0.5 * 0.37, about
    // 0.68. A decay of zero drops straight to sustain.
    auto held = [&](float at) {
        if (at < attack) return at / attack;
        const float fall = v.decay > 0.0f ? std::exp(-(at - attack) / v.decay) : 0.0f;
        return v.sustain + (1.0f - v.sustain) * fall;
    };
    if (t < 0.0f) return 0.0f;
    if (t < length) return held(t);
    // The release scales the level reached at the note's end, so a note shorter than its attack
    // fades from partway up instead of jumping.
    const float r = (t - length) / release;
    if (r >= 1.0f) return 0.0f;
    // Cosine release: no corner at either end of the fade.
    return held(length) * 0.5f * (1.0f + std::cos(std::numbers::pi_v<float> * r));
}

// Band-limited classic waves summed from harmonics below the Nyquist limit.
float Additive(const std::string& wave, int harmonics, float phase, float hz, int sampleRate) {
    // Harmonics at or above this limit would alias or come close to it. At 44100 Hz the limit is
    // 19845 Hz, so a 5000 Hz saw keeps harmonics 1 to 3 however many the recipe asks for.
    const float limit = 0.45f * sampleRate;
    float sum = 0.0f;
    for (int k = 1; k <= harmonics && k * hz < limit; ++k) {
        if (wave == "saw") {
            sum += std::sin(k * phase) / k;
        } else if (k % 2 == 1) {
            if (wave == "square") sum += std::sin(k * phase) / k;
            else sum += ((k / 2) % 2 == 0 ? 1.0f : -1.0f) * std::sin(k * phase) / (k * k);  // triangle
        }
    }
    // The odd terms 1 + 1/9 + 1/25 and so on approach 1.23, which 0.81 brings back to about 1.
    return wave == "triangle" ? sum * 0.81f : sum * 0.6f;
}

// Chamberlin state-variable filter for the noise voices.
class NoiseFilter {
public:
    float Step(float input, float cutoff, float resonance, int sampleRate, const std::string& mode) {
        // The cap on cutoff keeps the coefficient at or below about 1.18, since this filter turns
        // unstable when it is tuned too high. A higher resonance means a smaller q, hence less
        // damping.
        const float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::min(cutoff, 0.2f * sampleRate) / sampleRate);
        const float q = 1.0f / std::max(resonance, 0.5f);
        // The order matters: low uses the band of the previous sample, high uses the new low, and
        // band is updated last.
        low += f * band;
        const float high = input - low - q * band;
        band += f * high;
        if (mode == "band") return band;
        if (mode == "high") return high;
        return low;
    }

private:
    // State carried from sample to sample, so each note needs a filter of its own, starting from
    // silence.
    float low = 0.0f;
    float band = 0.0f;
};

}  // namespace

// A number is taken as hertz; a string is a capital letter, an optional # or b, and an octave.
// "Bb3" gives 11 - 1 = 10, then 12 * 4 + 10 = 58, which is 11 semitones below A4 (69, 440 Hz),
// about 233 Hz.
float SoundSynth::NoteHz(const nlohmann::json& note) {
    if (note.is_number()) return note.get<float>();
    const std::string name = note.get<std::string>();
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note " + name);
    int semitone = offsets[name[0] - 'A'];
    std::size_t at = 1;
    if (at < name.size() && name[at] == '#') { ++semitone; ++at; }
    else if (at < name.size() && name[at] == 'b') { --semitone; ++at; }
    if (at >= name.size()) throw std::runtime_error("bad note " + name);
    const int octave = std::stoi(name.substr(at));
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

SoundRecipe SoundSynth::Parse(const std::string& name, const nlohmann::json& j) {
    SoundRecipe r;
    r.name = name;
    r.duration = Get(j, "duration", r.duration);
    r.peak = Get(j, "peak", r.peak);
    r.loop = j.value("loop", false);
    if (j.contains("echo")) {
        const auto& e = j.at("echo");
        r.echoDelay = Get(e, "delay", 0.0f);
        r.echoFeedback = Get(e, "feedback", 0.0f);
        r.echoRepeats = e.value("repeats", r.echoRepeats);
    }
    for (const auto& jv : j.at("voices")) {
        SoundVoice v;
        v.wave = jv.value("wave", v.wave);
        v.harmonics = jv.value("harmonics", v.harmonics);
        v.attack = Get(jv, "attack", v.attack);
        v.decay = Get(jv, "decay", v.decay);
        v.sustain = Get(jv, "sustain", v.sustain);
        v.release = Get(jv, "release", v.release);
        v.gain = Get(jv, "gain", v.gain);
        v.ratio = Get(jv, "ratio", v.ratio);
        v.index = Get(jv, "index", v.index);
        v.indexDecay = Get(jv, "indexDecay", v.indexDecay);
        v.glide = Get(jv, "glide", v.glide);
        v.glideTime = Get(jv, "glideTime", v.glideTime);
        v.vibratoRate = Get(jv, "vibratoRate", v.vibratoRate);
        v.vibratoDepth = Get(jv, "vibratoDepth", v.vibratoDepth);
        v.filter = jv.value("filter", v.filter);
        v.cutoff = Get(jv, "cutoff", v.cutoff);
        v.cutoffEnd = Get(jv, "cutoffEnd", v.cutoffEnd);
        v.resonance = Get(jv, "resonance", v.resonance);
        static const char* waves[] = {"sine", "triangle", "square", "saw", "fm", "noise"};
        // Checked here because Additive draws any name it does not know as a triangle.
        if (std::find(std::begin(waves), std::end(waves), v.wave) == std::end(waves)) {
            throw std::runtime_error(name + ": unknown wave " + v.wave);
        }
        // Notes are [pitch, start, length, velocity?]; "repeat" lays the
        // list down again every so many seconds, for steady rhythms.
        std::vector<SoundNote> once;
        for (const auto& jn : jv.at("notes")) {
            SoundNote n;
            n.hz = NoteHz(jn.at(0));
            n.start = jn.at(1).get<float>();
            n.length = jn.at(2).get<float>();
            if (jn.size() > 3) n.velocity = jn.at(3).get<float>();
            once.push_back(n);
        }
        const int times = jv.contains("repeat") ? jv.at("repeat").value("times", 1) : 1;
        const float every = jv.contains("repeat") ? Get(jv.at("repeat"), "every", 0.0f) : 0.0f;
        // Two notes at 0 and 0.5 s with times 3 and every 1 start at 0, 0.5, 1, 1.5, 2 and 2.5 s.
        for (int k = 0; k < times; ++k) {
            for (SoundNote n : once) {
                n.start += k * every;
                v.notes.push_back(n);
            }
        }
        r.voices.push_back(std::move(v));
    }
    if (r.duration <= 0.0f || r.voices.empty()) throw std::runtime_error(name + ": needs a duration and a voice");
    return r;
}

std::vector<SoundRecipe> SoundSynth::Load(const std::string& path, int& sampleRate) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    const nlohmann::json doc = nlohmann::json::parse(in);
    sampleRate = doc.value("sampleRate", 44100);
    std::vector<SoundRecipe> recipes;
    for (const auto& entry : doc.at("sounds")) {
        const std::string name = entry.at("name").get<std::string>();
        try {
            // Only JSON errors gain the path and sound name below; other exceptions from Parse
            // pass through unchanged.
            recipes.push_back(Parse(name, entry));
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(path + ": " + name + ": " + e.what());
        }
    }
    return recipes;
}

std::vector<float> SoundSynth::Render(const SoundRecipe& recipe, int sampleRate) {
    const std::size_t count = static_cast<std::size_t>(std::lround(recipe.duration * sampleRate));
    std::vector<float> dry(count, 0.0f);
    // A fixed seed: the same recipe always gives the same file.
    std::uint32_t noiseState = 0x9E3779B9u;
    // Xorshift noise in the range -1 to 1. The state must never be zero, or it would stay there.
    // All noise notes draw from this one stream, so adding or reordering them changes the noise of
    // those that follow.
    auto noise = [&] {
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        return static_cast<float>(noiseState) / 2147483648.0f - 1.0f;
    };
    for (const SoundVoice& v : recipe.voices) {
        for (const SoundNote& n : v.notes) {
            // The same floor as in Envelope, so the span below reaches the point where the release
            // has come down to zero.
            const float release = std::max(v.release, kShortestRamp);
            const std::size_t first = static_cast<std::size_t>(std::lround(n.start * sampleRate));
            const std::size_t span = static_cast<std::size_t>(std::ceil((n.length + release) * sampleRate));
            float phase = 0.0f, modPhase = 0.0f;
            NoiseFilter filter;
            for (std::size_t i = 0; i < span; ++i) {
                std::size_t at = first + i;
                // In a 2 s loop, a note sounding from 1.8 to 2.4 s carries on over the first 0.4
                // s, so its tail survives the seam.
                if (recipe.loop) at %= count;
                else if (at >= count) break;
                const float t = static_cast<float>(i) / sampleRate;
                const float env = Envelope(v, t, n.length);
                // The pitch starts `glide` semitones off and slides linearly to the note: a glide
                // of 12 over 0.1 s is 6 semitones off at 0.05 s. Vibrato grows to full depth over
                // 0.15 s.
                float semis = v.glide * (v.glideTime > 0.0f ? std::max(0.0f, 1.0f - t / v.glideTime) : 0.0f);
                if (v.vibratoRate > 0.0f) semis += v.vibratoDepth * std::sin(kTau * v.vibratoRate * t) * std::min(1.0f, t / 0.15f);
                const float hz = n.hz * std::pow(2.0f, semis / 12.0f);
                float s = 0.0f;
                if (v.wave == "sine") {
                    s = std::sin(phase);
                } else if (v.wave == "fm") {
                    const float depth = v.index * (v.indexDecay > 0.0f ? std::exp(-t / v.indexDecay) : 1.0f);
                    s = std::sin(phase + depth * std::sin(modPhase));
                    modPhase = std::fmod(modPhase + kTau * hz * v.ratio / sampleRate, kTau);
                } else if (v.wave == "noise") {
                    const float k = std::clamp(t / std::max(n.length + release, 1e-3f), 0.0f, 1.0f);
                    // The sweep is geometric, even in octaves: from 8000 to 500 Hz it passes 2000
                    // Hz halfway. Without a cutoffEnd the cutoff stays put.
                    const float cutoff = v.cutoffEnd > 0.0f ? v.cutoff * std::pow(v.cutoffEnd / v.cutoff, k) : v.cutoff;
                    s = filter.Step(noise(), cutoff, v.resonance, sampleRate, v.filter);
                } else {
                    s = Additive(v.wave, v.harmonics, phase, hz, sampleRate);
                }
                // Adding up the phase keeps the wave continuous while hz changes. Wrapping by a
                // full turn is harmless to the harmonics, whose multiples are whole numbers.
                phase = std::fmod(phase + kTau * hz / sampleRate, kTau);
                dry[at] += s * env * v.gain * n.velocity;
            }
        }
    }

    // Echoes are delayed copies of the dry mix; in a loop they wrap round too.
    std::vector<float> mix = dry;
    if (recipe.echoDelay > 0.0f && recipe.echoFeedback > 0.0f) {
        const std::size_t delay = static_cast<std::size_t>(std::lround(recipe.echoDelay * sampleRate));
        float gain = 1.0f;
        for (int k = 1; k <= recipe.echoRepeats; ++k) {
            gain *= recipe.echoFeedback;
            for (std::size_t i = 0; i < count; ++i) {
                std::size_t at = i + k * delay;
                if (recipe.loop) at %= count;
                else if (at >= count) break;
                // Reads dry, not mix, so echoes are not echoed again. A feedback of 0.5 gives
                // repeats at 0.5, 0.25 and 0.125.
                mix[at] += dry[i] * gain;
            }
        }
    }

    // Runs backwards from the last sample, which becomes exactly zero. A loop is left alone, as a
    // fade would leave a gap at its seam.
    if (!recipe.loop) {
        const std::size_t fade = std::min(count, static_cast<std::size_t>(kEndFade * sampleRate));
        for (std::size_t i = 0; i < fade; ++i) {
            mix[count - 1 - i] *= 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * i / fade));
        }
    }
    float loudest = 0.0f;
    for (float s : mix) loudest = std::max(loudest, std::abs(s));
    // Scaling comes last, so the peak holds for the finished mix and voice gains matter only
    // relative to each other. Silence is skipped to avoid dividing by zero.
    if (loudest > 0.0f) {
        for (float& s : mix) s *= recipe.peak / loudest;
    }
    return mix;
}

}  // namespace pawpath::assetgen
