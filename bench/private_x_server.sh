# Sourced by the window benchmarks: a scratch folder in WORK, a private X
# server large enough for a portrait window (DISPLAY set), sound to the dummy
# driver, and everything stopped and removed on exit. A script that starts
# the program in the background puts its pid in APP_PID. A script that needs
# a bigger screen (a 4K window, or one turned to portrait) sets XVFB_SCREEN
# (WIDTHxHEIGHTxDEPTH) before sourcing this.
WORK="$(mktemp -d)"
XVFB_PID=""
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1920x1400x24}" -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
while [ ! -s "$WORK/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n1 "$WORK/display" | tr -d '[:space:]')"
export SDL_AUDIODRIVER=dummy
