#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/render/DrawList.h"
#include "platform/system/FileImageService.h"
#include "platform/system/FilePreferenceStore.h"
#include "platform/system/PrivateFolder.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Texture.h"
#include "platform/Scene.h"
#include "platform/sdl/DrawListSnapshot.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlApplicationService.h"
#include "platform/sdl/SdlAudioService.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/sdl/SdlScreenService.h"
#include "platform/sdl/StopSignal.h"
#if defined(__EMSCRIPTEN__)
#include "platform/web/WebMainLoop.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPreferenceStore.h"
#include "platform/web/WebScreenService.h"
#endif

namespace pawpath::platform {

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr double kLongestSleep = 0.25;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string Trimmed(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

std::string FindFont(const std::string& assetDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The build copies the font beside the art so that the game ships with it;
    // a run from a bare build tree still finds the system's copy.
    for (const char* name : {"DejaVuSans.ttf", "fonts/DejaVuSans.ttf"}) {
        const fs::path p = fs::path(assetDir) / name;
        if (!assetDir.empty() && fs::is_regular_file(p, ec)) return p.string();
    }
    return kSystemFont;
}

}  // namespace

struct SdlPlatform::State {
    SdlPlatformConfig config;
    bool sdlStarted = false;
    std::unique_ptr<SdlApplicationService> application;
    FileImageService images;
    std::unique_ptr<SdlDisplay> display;
    std::unique_ptr<SdlScreenService> screen;
    std::unique_ptr<SdlAudioService> audio;
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<SdlFrameRenderer> renderer;
    std::unique_ptr<SdlEventPump> pump;
    DrawList drawList;
    DrawListSnapshot shown;  // what the window shows now
    FramePacer pacer;
    std::uint64_t framesDrawn = 0;
    bool closedByPlayer = false;
    // The run in progress.
    std::optional<double> runSeconds;
    bool firstFrame = true;
    bool slept = false;
    bool resizing = false;  // the window's size changed in this frame's events
    std::uint64_t frames = 0;
    std::uint64_t skipped = 0;
    // The last drawn frame's drawing and its putting on screen, for the turn's log line.
    double lastDrawMs = 0.0;
    double lastShowMs = 0.0;
    std::function<void()> onLeave;

    ~State() {
        // Everything that holds SDL objects goes before SDL itself.
        pump.reset();
        renderer.reset();
        audio.reset();
        screen.reset();
        display.reset();
        // The log goes with this platform; pictures that outlive it report to the error stream.
        Texture::SetProblemLog({});
        if (sdlStarted) {
            SDL_Quit();
        }
    }

    bool ResolveDataDir() {
        std::string dir = config.dataDir;
        if (dir.empty()) {
            // SDL_GetPrefPath makes the folder; an empty organisation keeps
            // the path short: ~/.local/share/pawpath/.
            char* pref = SDL_GetPrefPath("", "pawpath");
            if (pref == nullptr) {
                application->Log(std::string("data folder: none available: ") + SDL_GetError());
                return false;
            }
            dir = pref;
            SDL_free(pref);
        } else {
            std::error_code ec;
            if (!PrivateFolder::Make(dir, ec)) {
                application->Log("data folder: cannot make " + dir + ": " + ec.message());
                return false;
            }
        }
        dir = Trimmed(dir);
        application->SetPersistentDataPath(dir);
        application->Log("data folder: " + dir);
        return true;
    }

    void DrawFrame(Scene& scene) {
        drawList.Build(scene);
        renderer->Draw(display->GetRenderer(), display->GetRendererGeneration(), drawList);
        // The target now holds this picture, not the one taken as shown.
        shown.Invalidate();
    }

    // When the scene is idle, sleeps until an input event comes or something
    // is due (a wait ends, the run's time is up), at least a frame. True
    // when it slept: the frame's work is then not repeated until then.
    bool SleepWhileIdle(Scene& scene, double period, std::optional<double> seconds) {
        if (screen->HasPendingRequest()) return false;
        double due = scene.SecondsUntilDue();
        if (seconds) due = std::min(due, *seconds - scene.time.unscaledTime);
        if (due < 2.0 * period) return false;
#if defined(__EMSCRIPTEN__)
        // The browser's loop cannot block: its frames stop instead, until an
        // input event (SDL's event watch) or the due time wakes them.
        WebMainLoop::Sleep(due);
#else
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(due);
        for (;;) {
            // In short sleeps, so a stop signal (which wakes no event wait)
            // is seen soon; the scene is not stepped for them.
            const double left = std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count();
            if (left <= 0.0 || SdlEventPump::WaitForEvent(std::min(left, kLongestSleep)) || StopSignal::Received()) break;
        }
#endif
        return true;
    }

    // Draws and presents the frame unless the window already shows exactly
    // this picture. False when nothing was drawn.
    bool PresentFrame(Scene& scene) {
        const auto start = std::chrono::steady_clock::now();
        drawList.Build(scene);
        if (shown.SameAs(drawList)) return false;
#if defined(__EMSCRIPTEN__)
        constexpr bool keepsPixels = false;  // the browser's canvas is drawn anew each frame
#else
        // SDL's software renderer draws into the window's own surface, which
        // holds the frame shown: only what changed is drawn and put on screen.
        const bool keepsPixels = !display->IsOffscreen();
#endif
        const bool partly = renderer->DrawChanges(display->GetRenderer(), display->GetRendererGeneration(), drawList,
                                                  shown, keepsPixels);
        // SDL's renderer queues the drawing; the flush does it, so that the
        // time it takes is counted as drawing, not as showing.
        SDL_RenderFlush(display->GetRenderer());
        const auto drawn = std::chrono::steady_clock::now();
        if (partly) {
            display->PresentRects(renderer->ChangedRects());
        } else {
            display->Present();
        }
        lastDrawMs = std::chrono::duration<double, std::milli>(drawn - start).count();
        lastShowMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawn).count();
        shown.Take(drawList);
        ++framesDrawn;
        return true;
    }

    // One turn of the loop: events, the scene's frame, drawing, pacing.
    // False when the run is over.
    bool RunFrame(Scene& scene) {
        const bool headless = display->IsOffscreen();
        const int fps = scene.time.targetFrameRate > 0 ? scene.time.targetFrameRate : 60;
        const double period = 1.0 / fps;
        double dt = 0.0;
        if (headless) {
            // Automation wants the same run every time at any machine speed:
            // one fixed step a frame, and no waiting.
            dt = firstFrame ? 0.0 : period;
        } else {
            dt = pacer.BeginFrame();
            if (slept) {
                // The frames slept through pass on the clock as frames in
                // which nothing happened, so waits end where they would have;
                // they came before whatever event ended the sleep.
                const int whole = static_cast<int>(dt / period);
                const int passed = scene.SkipIdleFrames(whole - 1, period);
                skipped += static_cast<std::uint64_t>(passed);
                dt -= passed * period;
                slept = false;
                pacer.ScheduleFromBegin();
            }
            const SdlEventPump::Result events = pump->Pump(scene);
            if (events.quit) {
                closedByPlayer = true;
                application->Log("window closed");
                return false;
            }
            // Uncovered or resized: what the window showed is gone.
            if (events.exposed) shown.Invalidate();
            resizing = events.resized;
        }
        if (const int signal = StopSignal::Received()) {
            application->Log("run stopped by signal " + std::to_string(signal) + " (" + StopSignal::Name(signal) + ")");
            return false;
        }
        if (screen->Refresh()) shown.Invalidate();
        scene.Step(dt);
        ++frames;
        // A turn asked for in this frame is carried out before it is drawn:
        // the camera already stands in the new placement, and a frame of it
        // drawn into the old shape would show the board sideways. Nor is this
        // frame drawn into the new shape: the interface and the camera fit
        // still stand for the old one, and at 4K that picture, thrown away a
        // frame later, cost more than the turn itself. The next frame, run
        // at once, lays them out for the new shape and is the first one shown.
        const bool turned = screen->HasPendingRequest() && screen->Refresh();
        if (turned) shown.Invalidate();

        // Offscreen nobody sees the frames: the screenshot at the end draws its own.
        if (!headless && !turned && PresentFrame(scene)) {
            if (const std::optional<double> ms = screen->TakeTurnShownAfter()) {
                // The drawing is the game's; the rest of the time is the
                // window system's resize and its first show of new pixels.
                char line[160];
                std::snprintf(line, sizeof line,
                              "screen turned: first frame in the new shape after %.1f ms (drawn in %.1f ms, put on "
                              "screen in %.1f ms)",
                              *ms, lastDrawMs, lastShowMs);
                application->Log(line);
            }
        }
        const bool ending = application->QuitRequested() || (runSeconds && scene.time.unscaledTime >= *runSeconds);
        if (firstFrame) {
            firstFrame = false;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - config.startTime).count();
            char line[96];
            std::snprintf(line, sizeof line, "first frame shown after %.1f ms", ms);
            application->Log(line);
            // Now that the window shows something, the sound card may take its time.
            audio->OpenDevice();
        }
        if (ending) return false;
        if (!headless && !turned) {
            pacer.SetTargetFrameRate(fps);
            // While the player drags the window's edge the next size comes
            // soon: wait out the frame rather than wake for every pixel, and
            // lay out once for all the sizes that came meanwhile.
            slept = !resizing && SleepWhileIdle(scene, period, runSeconds);
#if !defined(__EMSCRIPTEN__)
            // The browser paces its own animation frames.
            if (!slept) pacer.WaitForNextFrame();
#endif
        }
        return true;
    }

    void EndRun(Scene& scene) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "run ended after %llu frames (%llu drawn, %llu slept through), %.2f s of game time",
                      static_cast<unsigned long long>(frames), static_cast<unsigned long long>(framesDrawn),
                      static_cast<unsigned long long>(skipped), scene.time.unscaledTime);
        application->Log(line);
    }

#if defined(__EMSCRIPTEN__)
    // A hidden page is a minimised window: the game pauses, and the frame
    // that shows it runs now, since the browser runs no frames for a hidden page.
    void PageHidden(Scene& scene, bool hidden) {
        scene.SendApplicationPause(hidden);
        // The browser keeps feeding the sound of a hidden page, and no frame
        // runs there to stop its music.
        audio->SetPaused(hidden);
        if (hidden) {
            application->Log("page hidden");
            PresentFrame(scene);
        } else {
            application->Log("page shown");
            pacer.BeginFrame();  // the hidden time is no frame's time
            slept = false;
            shown.Invalidate();
            WebMainLoop::Wake();  // the page wants its picture back now
        }
    }
#endif
};

SdlPlatform::SdlPlatform(SdlPlatformConfig config) : state(std::make_unique<State>()) {
    state->config = std::move(config);
    state->application = std::make_unique<SdlApplicationService>(state->config.identifier, std::string(),
                                                                  !state->config.headless);
}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::Start() {
    State& s = *state;
    SdlApplicationService& app = *s.application;
    SDL_SetMainReady();
#if defined(__GLIBC__)
    // One heap for every thread: each picture decoded ahead on a worker would
    // otherwise leave that worker's own heap mapped, its touched pages kept
    // (1.5 MB of a 46 MB window). The workers allocate little but the
    // pixels, so sharing the main heap costs them next to no waiting.
    mallopt(M_ARENA_MAX, 1);
#endif
    // SDL's handlers would only queue a quit event, and the headless loop
    // reads no events: the platform's own handler reaches both loops.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StopSignal::Install();
    if (s.config.headless) {
        // Nothing to show and nobody to hear: no video, and the dummy audio
        // driver (no device runs) unless the environment asks for another.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_Init(0) != 0) {
            app.Log(std::string("sdl: cannot start: ") + SDL_GetError());
            return false;
        }
    } else if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        app.Log(std::string("sdl: cannot start the video system: ") + SDL_GetError());
        return false;
    }
    s.sdlStarted = true;
    // A picture whose file went missing since the start is told in the game's own log.
    Texture::SetProblemLog([&app](const std::string& line) { app.Log(line); });

    if (!s.ResolveDataDir()) return false;

    if (s.config.headless) {
        s.display = SdlDisplay::OpenOffscreen(s.config.width, s.config.height, app);
    } else {
        const RendererChoice choice = s.config.renderer == "software" ? RendererChoice::Software
                                      : s.config.renderer == "gl"     ? RendererChoice::Gl
                                                                      : RendererChoice::Auto;
        s.display = SdlDisplay::OpenWindow(s.config.title, s.config.width, s.config.height, app, choice);
    }
    if (!s.display) return false;
#if defined(__EMSCRIPTEN__)
    s.screen = std::make_unique<WebScreenService>(*s.display);
#else
    s.screen = std::make_unique<SdlScreenService>(*s.display);
#endif
    if (s.display->IsOffscreen()) {
        app.Log("display: offscreen " + std::to_string(s.screen->GetWidth()) + "x" +
                std::to_string(s.screen->GetHeight()) + ", " + s.display->GetRendererName() + " renderer");
    } else {
        int pw = 0;
        int ph = 0;
        SDL_GetWindowSize(s.display->GetWindow(), &pw, &ph);
        app.Log("display: window " + std::to_string(pw) + "x" + std::to_string(ph) + " points, " +
                std::to_string(s.screen->GetWidth()) + "x" + std::to_string(s.screen->GetHeight()) + " pixels, " +
                s.display->GetRendererName() + " renderer, vsync " + (s.display->HasVsync() ? "on" : "off"));
    }

    s.renderer = std::make_unique<SdlFrameRenderer>(FindFont(s.config.assetDir));
    if (!s.renderer->GetTexts().IsUsable()) {
        app.Log("text: cannot open the font " + s.renderer->GetTexts().GetFontPath() + ": " + SDL_GetError() +
                "; texts are not drawn");
    }
    s.audio = std::make_unique<SdlAudioService>(app);
    s.preferences = std::make_unique<FilePreferenceStore>(app.GetPersistentDataPath(),
                                                          [&app](const std::string& line) { app.Log(line); });
#if defined(__EMSCRIPTEN__)
    s.preferences = std::make_unique<WebPreferenceStore>(std::move(s.preferences));
#endif
    if (!s.display->IsOffscreen()) s.pump = std::make_unique<SdlEventPump>(*s.display);
    return true;
}

Services SdlPlatform::GetServices() const {
    Services services;
    services.preferences = state->preferences.get();
    services.audio = state->audio.get();
    services.screen = state->screen.get();
    services.application = state->application.get();
    services.images = &state->images;
    if (state->renderer && state->renderer->GetTexts().IsUsable()) services.textMeasure = &state->renderer->GetTexts();
    return services;
}

ApplicationService& SdlPlatform::GetApplication() const { return *state->application; }

const std::string& SdlPlatform::GetAssetDir() const { return state->config.assetDir; }

bool SdlPlatform::WasClosedByPlayer() const { return state->closedByPlayer; }

void SdlPlatform::Run(Scene& scene, std::optional<double> seconds) {
    State& s = *state;
    s.closedByPlayer = false;
    if (s.display->IsOffscreen() && !seconds) {
        s.application->Log("headless: no --seconds given, running " +
                           std::to_string(static_cast<int>(kDefaultHeadlessSeconds)) + " seconds of game time");
        seconds = kDefaultHeadlessSeconds;
    }
    s.runSeconds = seconds;
    s.firstFrame = true;
    s.slept = false;
    s.frames = 0;
    s.skipped = 0;
    s.pacer.BeginFrame();
#if defined(__EMSCRIPTEN__)
    // The browser owns the loop: one frame per animation frame, and the page
    // tells the game when it is hidden or left.
    // Any event SDL queues (a tap, a key, a resize) wakes a sleeping loop.
    SDL_AddEventWatch(
        [](void*, SDL_Event*) {
            WebMainLoop::Wake();
            return 0;
        },
        nullptr);
    WebPage::SetHooks({.hidden = [&s, &scene] { s.PageHidden(scene, true); },
                       .shown = [&s, &scene] { s.PageHidden(scene, false); },
                       .leave = s.onLeave});
    WebMainLoop::Run([&s, &scene] {
        if (s.RunFrame(scene)) return true;
        s.EndRun(scene);
        if (s.closedByPlayer) {
            // The page is being closed or reloaded (SDL's window closes at
            // beforeunload): keep the level as pagehide would.
            if (s.onLeave) s.onLeave();
            WebPage::KeepFiles(true);
        } else {
            WebPage::Ended();
        }
        WebPage::ClearHooks();
        return false;
    });
#else
    while (s.RunFrame(scene)) {
    }
    s.EndRun(scene);
#endif
}

void SdlPlatform::DecodeAhead(const std::vector<std::shared_ptr<const Texture>>& pictures) {
    State& s = *state;
    if (!s.display || !s.renderer || s.display->IsOffscreen()) return;
    s.renderer->GetTextures().DecodeAhead(s.display->GetRenderer(), s.display->GetRendererGeneration(), pictures);
}

void SdlPlatform::OnLeave(std::function<void()> keep) { state->onLeave = std::move(keep); }

bool SdlPlatform::SaveScreenshot(Scene& scene, const std::string& path) {
    State& s = *state;
    s.DrawFrame(scene);
    std::optional<PixelImage> image = s.display->ReadPixels();
    if (!image) {
        s.application->Log(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    // What is on screen is opaque whatever alpha the drawing left behind.
    std::uint8_t* p = image->Data();
    for (std::size_t i = 3; i < image->ByteSize(); i += 4) p[i] = 255;
    std::string error;
    if (!PngCodec::WriteFile(*image, path, &error)) {
        s.application->Log("screenshot: " + error);
        return false;
    }
    s.application->Log("screenshot written: " + path + " (" + std::to_string(image->Width()) + "x" +
                       std::to_string(image->Height()) + ")");
    return true;
}

}  // namespace pawpath::platform
