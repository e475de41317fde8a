// The game's sound player: one audio source per configured sound kind, made
// once when the component wakes, and the sound switch on the listener volume.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/system/AudioSource.h"
#include "platform/Component.h"
#include "services/InputAudio.h"
#include "services/TypeAudio.h"

namespace pawpath {

class MainAudio : public platform::Component {
public:
    // Set by the scene before the component wakes; at most one entry per kind.
    std::vector<InputAudio> listInputAudio;
    // When true nothing plays; nothing in the game changes it.
    bool isMute = false;

    ~MainAudio() override;

    static MainAudio* Main() { return main; }

    void Awake() override;

    // Starts the kind's source from the beginning; a kind never overlaps itself.
    void PlaySound(TypeAudio type);
    // true switches all sound on, false off, through the listener volume.
    void MuteSound(bool bol);
    void MuteMusic(bool bol);
    // Starts the background loop unless it is playing already.
    void StartBGSound();
    void StopBGSound();

    platform::AudioSource* GetSource(TypeAudio type) const;

private:
    void AddComponienAudioSources();

    static MainAudio* main;
    std::vector<std::unique_ptr<platform::AudioSource>> sound;
    std::map<TypeAudio, platform::AudioSource*> audioDict;
};

}  // namespace pawpath
