/*
 * Answers, for one icon and one point of the design grid, how far that point lies from the icon's
 * outline, negative inside and positive outside. Distance picks a drawing function by name, and
 * that function builds its figure from the primitives in Shapes, joined by Union and cut by
 * Subtract. Subtracting a number from a distance grows a shape and rounds its corners, which is
 * how bare segments become strokes. Y runs downwards, so angles increase clockwise: 0 is right, 90
 * is down, 270 is up. No state is kept between calls.
 */
#include "IconShapes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace pawpath::assetgen {

namespace {

using S = Shapes;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// An arrow head at the end of an arc, pointing along the arc's direction of travel.
float ArcArrowHead(Vector2 p, Vector2 centre, float radius, float atDegrees, bool clockwise, float size) {
    const float a = Radians(atDegrees);
    const Vector2 radial{std::cos(a), std::sin(a)};
    // The tangent of the circle: for increasing angles it is the radial turned a quarter, (-y, x),
    // which is clockwise on screen because y points down.
    const Vector2 along = clockwise ? Vector2{-radial.y, radial.x} : Vector2{radial.y, -radial.x};
    const Vector2 at = centre + radial * radius;
    // The tip lies 0.9 of `size` ahead of the arc's end and the base 0.35 behind it, so the head
    // overlaps the stroke. For NewGame's size of 7.5 that is 6.75 ahead, 2.625 behind and a base
    // 15 wide.
    const std::vector<Vector2> head{at + along * (size * 0.9f), at + radial * size - along * (size * 0.35f),
                                    at - radial * size - along * (size * 0.35f)};
    return S::Polygon(p, head) - 1.0f;
}

float Speaker(Vector2 p) {
    const std::vector<Vector2> cone{{9.5f, 22.0f}, {17.0f, 22.0f}, {27.0f, 13.0f}, {27.0f, 43.0f}, {17.0f, 34.0f}, {9.5f, 34.0f}};
    return S::Polygon(p, cone) - 1.8f;
}

float Star(Vector2 p, Vector2 centre, float outer, float inner) {
    return S::Polygon(p, S::StarPoints(centre, outer, inner, 5)) - 1.6f;
}

float Pause(Vector2 p) {
    return S::Union(S::RoundedRect(p, 15.5f, 13.0f, 24.5f, 43.0f, 3.0f), S::RoundedRect(p, 31.5f, 13.0f, 40.5f, 43.0f, 3.0f));
}

float Play(Vector2 p) { return S::Polygon(p, {{20.0f, 14.0f}, {20.0f, 42.0f}, {42.0f, 28.0f}}) - 2.5f; }

float SoundOn(Vector2 p) {
    const float waves = S::Union(S::Arc(p, {26.0f, 28.0f}, 9.0f, 2.4f, -42.0f, 42.0f),
                                 S::Arc(p, {26.0f, 28.0f}, 17.0f, 2.4f, -45.0f, 45.0f));
    return S::Union(Speaker(p), waves);
}

float SoundOff(Vector2 p) {
    const float cross = S::Union(S::Segment(p, {34.0f, 21.0f}, {47.0f, 35.0f}), S::Segment(p, {34.0f, 35.0f}, {47.0f, 21.0f})) - 2.8f;
    return S::Union(Speaker(p), cross);
}

// Two quavers on one beam, the sign of music everywhere.
float Notes(Vector2 p) {
    const float heads = S::Union(S::Ellipse(p, {18.0f, 41.0f}, {6.8f, 5.2f}, -22.0f),
                                 S::Ellipse(p, {37.0f, 37.0f}, {6.8f, 5.2f}, -22.0f));
    // The stems' outer sides line up with the beam's ends: 23.8 - 1.6 = 22.2 and 42.8 + 1.6 =
    // 44.4. Moving a stem means moving the beam.
    const float stems = S::Union(S::Segment(p, {23.8f, 39.0f}, {23.8f, 15.0f}), S::Segment(p, {42.8f, 35.0f}, {42.8f, 11.0f})) - 1.6f;
    const float beam = S::Polygon(p, {{22.2f, 12.5f}, {44.4f, 7.5f}, {44.4f, 14.5f}, {22.2f, 19.5f}});
    return S::Union(S::Union(heads, stems), beam);
}

float MusicOn(Vector2 p) { return Notes(p); }

// The notes struck through, with a clear rim either side of the stroke so it
// reads at button size.
float MusicOff(Vector2 p) {
    const float stroke = S::Segment(p, {9.0f, 10.0f}, {47.0f, 47.0f});
    // The cut reaches 5 units either side of the line and the bar only 2.6, leaving a gap of 2.4.
    // The bar is joined after the cut, otherwise it would be cut away as well.
    return S::Union(S::Subtract(Notes(p), stroke - 5.0f), stroke - 2.6f);
}

float Hint(Vector2 p) {
    // Bulb and neck are blended over a few units, so no hard crease shows where the circle meets
    // the tapering foot.
    const float glass = S::SmoothUnion(S::Circle(p, {28.0f, 22.0f}, 13.0f),
                                       S::Polygon(p, {{21.0f, 29.0f}, {35.0f, 29.0f}, {33.0f, 38.0f}, {23.0f, 38.0f}}), 4.0f);
    // The shine on the glass is cut out so the bulb reads as glass, not a ball.
    const float shine = S::Arc(p, {28.0f, 22.0f}, 8.0f, 1.6f, 195.0f, 255.0f);
    const float base = S::Union(S::RoundedRect(p, 22.0f, 40.0f, 34.0f, 44.0f, 2.0f), S::RoundedRect(p, 24.0f, 46.0f, 32.0f, 50.0f, 2.0f));
    return S::Union(S::Subtract(glass, shine), base);
}

float NewGame(Vector2 p) {
    const Vector2 c{28.0f, 29.0f};
    // The arc leaves 95 degrees open at the right, and the head is set at 292, just past the arc's
    // end at 290, pointing on into the gap.
    const float ring = S::Arc(p, c, 14.0f, 3.6f, 25.0f, 290.0f);
    return S::Union(ring, ArcArrowHead(p, c, 14.0f, 292.0f, true, 7.5f));
}

float Exit(Vector2 p) {
    // A door frame open on the right, and an arrow walking out of it.
    const float frame = S::Subtract(S::RoundedRect(p, 9.0f, 10.0f, 33.0f, 46.0f, 4.0f), S::RoundedRect(p, 14.5f, 15.5f, 27.5f, 40.5f, 1.0f));
    // Cuts through the frame's right side between y 21 and 35, leaving 4 units clear above and
    // below the arrow's shaft (25 to 31).
    const float doorway = S::RoundedRect(p, 26.0f, 21.0f, 40.0f, 35.0f, 0.0f);
    const float arrow = S::Union(S::RoundedRect(p, 21.0f, 25.0f, 39.0f, 31.0f, 1.5f),
                                 S::Polygon(p, {{37.0f, 17.5f}, {49.5f, 28.0f}, {37.0f, 38.5f}}) - 1.2f);
    return S::Union(S::Subtract(frame, doorway), arrow);
}

float Rate(Vector2 p) { return Star(p, {28.0f, 29.5f}, 21.0f, 9.5f); }

float Rotate(Vector2 p) {
    // A phone turning on its side, with the turn shown by two curved arrows.
    const Vector2 c{28.0f, 28.0f};
    // Turning the sample point about the centre turns the phone the opposite way without altering
    // distances. The arrows below use `p` itself, so they keep their place when the phone's tilt
    // changes.
    const Vector2 q = c + S::Rotate(p - c, 35.0f);
    const float body = S::RoundedRect(q, 19.0f, 10.0f, 37.0f, 46.0f, 4.5f);
    const float screen = S::RoundedRect(q, 22.5f, 15.0f, 33.5f, 39.0f, 1.5f);
    const float phone = S::Union(S::Subtract(body, screen), S::Circle(q, {28.0f, 42.5f}, 1.6f));
    const float arcs = S::Union(S::Arc(p, c, 23.0f, 2.3f, 200.0f, 258.0f), S::Arc(p, c, 23.0f, 2.3f, 20.0f, 78.0f));
    const float heads = S::Union(ArcArrowHead(p, c, 23.0f, 262.0f, true, 5.5f), ArcArrowHead(p, c, 23.0f, 82.0f, true, 5.5f));
    return S::Union(phone, S::Union(arcs, heads));
}

float Home(Vector2 p) {
    const float roof = S::Polygon(p, {{28.0f, 9.0f}, {48.0f, 27.0f}, {8.0f, 27.0f}}) - 1.8f;
    const float walls = S::RoundedRect(p, 14.0f, 24.0f, 42.0f, 46.0f, 2.5f);
    // Ends at 47, one unit below the walls, so the opening cuts through their bottom edge and
    // leaves no sill.
    const float door = S::RoundedRect(p, 24.0f, 33.0f, 32.0f, 47.0f, 1.5f);
    return S::Subtract(S::Union(roof, walls), door);
}

float Lock(Vector2 p) {
    // The half ring ends at (19, 24) and (37, 24), where two straight legs grown by the same 3.0
    // carry it down to 28, inside the body that starts at 26.
    const float shackle = S::Union(S::Arc(p, {28.0f, 24.0f}, 9.0f, 3.0f, 180.0f, 360.0f),
                                   S::Union(S::Segment(p, {19.0f, 24.0f}, {19.0f, 28.0f}), S::Segment(p, {37.0f, 24.0f}, {37.0f, 28.0f})) - 3.0f);
    const float body = S::RoundedRect(p, 13.0f, 26.0f, 43.0f, 48.0f, 4.5f);
    const float keyhole = S::Union(S::Circle(p, {28.0f, 35.0f}, 3.2f), S::RoundedRect(p, 26.6f, 35.0f, 29.4f, 42.0f, 1.0f));
    return S::Union(shackle, S::Subtract(body, keyhole));
}

float Close(Vector2 p) {
    return S::Union(S::Segment(p, {16.0f, 16.0f}, {40.0f, 40.0f}), S::Segment(p, {16.0f, 40.0f}, {40.0f, 16.0f})) - 4.2f;
}

float Clock(Vector2 p) {
    const Vector2 c{28.0f, 29.0f};
    const float face = S::Arc(p, c, 17.0f, 3.2f, -180.0f, 180.0f);
    const float hands = S::Union(S::Segment(p, c, {28.0f, 18.5f}), S::Segment(p, c, {35.0f, 32.5f})) - 2.6f;
    const float knob = S::RoundedRect(p, 24.5f, 6.0f, 31.5f, 10.5f, 1.5f);
    return S::Union(face, S::Union(hands, knob));
}

float Check(Vector2 p) {
    return S::Union(S::Segment(p, {13.0f, 29.0f}, {23.5f, 39.5f}), S::Segment(p, {23.5f, 39.5f}, {44.0f, 17.0f})) - 4.2f;
}

float Undo(Vector2 p) {
    // An arrow that turns back on itself: a hook from the right, head on the left.
    const Vector2 c{30.0f, 31.0f};
    // The right half circle runs from (30, 19) to (30, 43), the points where the stem and the
    // lower bar begin.
    const float hook = S::Union(S::Arc(p, c, 12.0f, 3.4f, -90.0f, 90.0f), S::Segment(p, {30.0f, 43.0f}, {18.0f, 43.0f}) - 3.4f);
    const float stem = S::Segment(p, {30.0f, 19.0f}, {20.0f, 19.0f}) - 3.4f;
    const float head = S::Polygon(p, {{9.0f, 19.0f}, {21.0f, 9.0f}, {21.0f, 29.0f}}) - 1.5f;
    return S::Union(S::Union(hook, stem), head);
}

float Relaxed(Vector2 p) {
    // A leaf: two arcs meeting at the tips, a vein cut out, a short stalk.
    const Vector2 c{28.0f, 28.0f};
    const Vector2 q = c + S::Rotate(p - c, -45.0f);
    // max keeps only what both circles share, a lens: 2 x (19 - 9) = 20 units across at its
    // widest, with tips about 16.7 above and below y 25.
    const float blade = std::max(S::Circle(q, {28.0f - 9.0f, 25.0f}, 19.0f), S::Circle(q, {28.0f + 9.0f, 25.0f}, 19.0f));
    const float vein = S::Segment(q, {28.0f, 17.0f}, {28.0f, 43.0f}) - 1.1f;
    const float stalk = S::Segment(q, {28.0f, 40.0f}, {28.0f, 51.0f}) - 2.4f;
    return S::Union(S::Subtract(blade, vein), stalk);
}

float Stats(Vector2 p) {
    const float bars = S::Union(S::RoundedRect(p, 12.0f, 30.0f, 20.0f, 44.0f, 2.0f),
                                S::Union(S::RoundedRect(p, 24.0f, 20.0f, 32.0f, 44.0f, 2.0f), S::RoundedRect(p, 36.0f, 11.0f, 44.0f, 44.0f, 2.0f)));
    const float ground = S::RoundedRect(p, 8.0f, 46.5f, 48.0f, 50.0f, 1.5f);
    return S::Union(bars, ground);
}

float Next(Vector2 p) {
    const float shaft = S::RoundedRect(p, 10.0f, 24.0f, 32.0f, 32.0f, 2.5f);
    const float head = S::Polygon(p, {{29.0f, 12.0f}, {47.0f, 28.0f}, {29.0f, 44.0f}}) - 2.0f;
    return S::Union(shaft, head);
}

float Question(Vector2 p) {
    // 160 to 400 sweeps 240 degrees, from the left over the top to 40 degrees at the lower right.
    const float hook = S::Union(S::Arc(p, {28.0f, 20.0f}, 9.5f, 3.6f, 160.0f, 400.0f), S::Segment(p, {28.0f, 29.5f}, {28.0f, 35.0f}) - 3.6f);
    return S::Union(hook, S::Circle(p, {28.0f, 45.0f}, 4.0f));
}

float Levels(Vector2 p) {
    // The level table: three by three rounded squares.
    float d = 1e9f;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // A pitch of 12.5 with squares of 9.5 leaves gaps of 3, and the last square ends at 11
            // + 25 + 9.5 = 45.5.
            const float x = 11.0f + 12.5f * c, y = 11.0f + 12.5f * r;
            d = S::Union(d, S::RoundedRect(p, x, y, x + 9.5f, y + 9.5f, 2.2f));
        }
    }
    return d;
}

}  // namespace

// The name is matched on each call, so an unknown one throws at the first point sampled, not
// before painting starts.
float IconShapes::Distance(const std::string& name, Vector2 p) {
    if (name == "hint") return Hint(p);
    if (name == "sound_on") return SoundOn(p);
    if (name == "sound_off") return SoundOff(p);
    if (name == "pause") return Pause(p);
    if (name == "new_game") return NewGame(p);
    if (name == "exit") return Exit(p);
    if (name == "rate") return Rate(p);
    if (name == "rotate") return Rotate(p);
    if (name == "home") return Home(p);
    if (name == "play") return Play(p);
    if (name == "lock") return Lock(p);
    if (name == "close") return Close(p);
    if (name == "clock") return Clock(p);
    if (name == "check") return Check(p);
    if (name == "undo") return Undo(p);
    if (name == "relaxed") return Relaxed(p);
    if (name == "stats") return Stats(p);
    if (name == "next") return Next(p);
    if (name == "question") return Question(p);
    if (name == "levels") return Levels(p);
    if (name == "music_on") return MusicOn(p);
    if (name == "music_off") return MusicOff(p);
    if (name == "star") return Star(p, {28.0f, 29.5f}, 23.0f, 10.5f);
    throw std::runtime_error("no icon named " + name);
}

}  // namespace pawpath::assetgen
