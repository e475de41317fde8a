/*
 * Gives each configured sound kind a source of its own and finds it by kind to play, loop or stop
 * it. Waking builds the sources, then registers this component as the one Main() returns. Before
 * that, or for a kind without an entry, the lookup gives null and the calls on a source do
 * nothing.
 */
#include "services/MainAudio.h"

#include "platform/system/AudioService.h"
#include "platform/Scene.h"

namespace pawpath {

MainAudio* MainAudio::main = nullptr;

MainAudio::~MainAudio() {
    // Another player may have registered since, so only the registered one clears the pointer.
    if (main == this) main = nullptr;
}

void MainAudio::Awake() {
    AddComponienAudioSources();
    main = this;
}

void MainAudio::AddComponienAudioSources() {
    platform::AudioService* audio = GetScene().services.audio;
    if (!audio) return;  // a scene without sound output: every PlaySound is silent
    sound.clear();
    audioDict.clear();
    for (const InputAudio& entry : listInputAudio) {
        auto source = audio->CreateSource();
        source->SetClip(entry.audioClip);
        // The map only borrows: the move below hands over ownership, not the object, so this
        // pointer stays valid.
        audioDict[entry.type] = source.get();
        sound.push_back(std::move(source));
    }
}

platform::AudioSource* MainAudio::GetSource(TypeAudio type) const {
    const auto it = audioDict.find(type);
    return it == audioDict.end() ? nullptr : it->second;
}

void MainAudio::PlaySound(TypeAudio type) {
    if (isMute) return;
    if (platform::AudioSource* s = GetSource(type)) s->Play();
}

void MainAudio::MuteSound(bool bol) {
    if (platform::AudioService* audio = GetScene().services.audio) audio->SetListenerVolume(bol ? 1.0f : 0.0f);
}

void MainAudio::MuteMusic(bool bol) {
    if (platform::AudioSource* s = GetSource(TypeAudio::SoundBG)) s->SetVolume(bol ? 0.65f : 0.0f);
}

void MainAudio::StartBGSound() {
    if (isMute) return;
    platform::AudioSource* s = GetSource(TypeAudio::SoundBG);
    if (!s || s->IsPlaying()) return;
    s->SetLoop(true);
    s->Play();
}

void MainAudio::StopBGSound() {
    if (platform::AudioSource* s = GetSource(TypeAudio::SoundBG)) s->Stop();
}

}  // namespace pawpath
