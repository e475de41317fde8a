// Which tween drives which property of an object: a tween holds a claim for
// as long as it runs, and a newer claim on the same property stops it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pawpath {

class TweenClaim {
public:
    // The properties a tween can drive. Position is split by axis because a
    // tween of x and z and another of y alone may run side by side.
    enum Channel : std::uint32_t {
        PositionX = 1u << 0,
        PositionY = 1u << 1,
        PositionZ = 1u << 2,
        Position = PositionX | PositionY | PositionZ,
        Rotation = 1u << 3,
        Scale = 1u << 4,
        AnchoredPosition = 1u << 5,
        Alpha = 1u << 6,
    };

    // Takes `channels` of `target` from any tween that holds one of them.
    TweenClaim(const void* target, std::uint32_t channels);
    TweenClaim(const TweenClaim&) = delete;
    TweenClaim& operator=(const TweenClaim&) = delete;
    virtual ~TweenClaim();

    // A newer tween took the property: this one must write nothing more.
    bool IsSuperseded() const { return superseded; }

    // How many claims are held now, over every object.
    static std::size_t HeldCount();

protected:
    // Called once, when a newer claim takes over, before the newer tween
    // reads the property's value.
    virtual void OnSuperseded() {}

private:
    void Release();

    const void* target;
    std::uint32_t channels;
    bool superseded = false;
};

}  // namespace pawpath
