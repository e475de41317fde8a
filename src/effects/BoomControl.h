// The clear effect's pool of bursts: a removed pair bursts into pieces at
// both tiles. Bursts are made from a template, handed out and taken back,
// so the number of burst objects stays that of the most ever in flight.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/math/PixelRect.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace pawpath::platform {
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace pawpath::platform

namespace pawpath {

class BoomControl : public platform::Component {
public:
    using BoomTemplate = std::function<platform::GameObject&(platform::Scene&, platform::GameObject*)>;

    // Builds one burst object carrying an OrangeMest; set in the scene.
    BoomTemplate boomPrefab;
    // Bursts at rest, inactive; used as a stack.
    std::vector<platform::GameObject*> listBoom;

    ~BoomControl() override;

    // The pool of the scene made last; none before one is created.
    static BoomControl* Main() { return main; }
    void Awake() override;

    // A burst ready to show: the last one at rest, switched on, or a new copy
    // of the template when none is at rest.
    platform::GameObject& GetBoom();
    // Switches `boom` off and keeps it for the next GetBoom.
    void SetBoom(platform::GameObject& boom);

    // One burst at each position, both showing `tex`.
    void ShowBoom(platform::Vector3 pos1, platform::Vector3 pos2, const std::shared_ptr<platform::Texture>& tex);
    // The bursts of a removed pair, each over its tile's picture and as large
    // as the picture shows on the board.
    void ShowBoom(const platform::SpriteRenderer& first, const platform::SpriteRenderer& second);

    // The picture of a sprite as a texture of its own, cut once per picture:
    // a burst's pieces map their ninths over a whole texture.
    std::shared_ptr<platform::Texture> PictureOf(const platform::Sprite& sprite);

    // Burst objects made from the template so far.
    std::size_t CreatedCount() const { return created; }

private:
    struct CutPicture {
        const platform::Texture* sheet;
        platform::PixelRect rect;
        std::shared_ptr<platform::Texture> picture;
    };

    // Centre and size of a picture as the world shows it.
    static void PictureFrame(const platform::SpriteRenderer& renderer, platform::Vector3& centre,
                             platform::Vector3& size);
    void Show(platform::GameObject& boom, platform::Vector3 centre, platform::Vector3 size,
              const std::shared_ptr<platform::Texture>& tex);

    static BoomControl* main;
    std::vector<CutPicture> pictures;
    std::size_t created = 0;
};

}  // namespace pawpath
