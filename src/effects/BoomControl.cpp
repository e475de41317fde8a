/*
 * Plays a burst at each of two places, on objects drawn from a pool that grows when it runs empty.
 * For two sprite renderers it measures where each picture lies, cuts the picture out of its sheet
 * once and stretches each burst to the measured size before starting it. SetBoom switches a burst
 * object off and puts it back for the next GetBoom.
 */
#include "effects/BoomControl.h"

#include <cmath>

#include "board/CreaterMesh.h"
#include "effects/OrangeMest.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace pawpath {

using platform::GameObject;
using platform::Vector3;

BoomControl* BoomControl::main = nullptr;

BoomControl::~BoomControl() {
    // An instance that is no longer the current one must not clear the pointer to its successor.
    if (main == this) main = nullptr;
}

void BoomControl::Awake() { main = this; }

GameObject& BoomControl::GetBoom() {
    if (listBoom.empty()) {
        GameObject& made = boomPrefab(GetScene(), &GetGameObject());
        ++created;
        // Set once, when the object is made; the link stays valid through every later reuse.
        if (auto* burst = made.GetComponent<OrangeMest>()) burst->pool = this;
        return made;
    }
    GameObject& boom = *listBoom.back();
    boom.SetActive(true);
    listBoom.pop_back();
    return boom;
}

void BoomControl::SetBoom(GameObject& boom) {
    boom.SetActive(false);
    listBoom.push_back(&boom);
}

void BoomControl::ShowBoom(Vector3 pos1, Vector3 pos2, const std::shared_ptr<platform::Texture>& tex) {
    GameObject& a = GetBoom();
    GameObject& b = GetBoom();
    if (auto* burst = a.GetComponent<OrangeMest>()) burst->Boom(pos1, tex);
    if (auto* burst = b.GetComponent<OrangeMest>()) burst->Boom(pos2, tex);
}

void BoomControl::ShowBoom(const platform::SpriteRenderer& first, const platform::SpriteRenderer& second) {
    // Checked before any burst is taken, so an early return leaves the pool as it was.
    if (!first.sprite.IsValid() || !second.sprite.IsValid()) return;
    // Both bursts show the first sprite's picture; the second sprite supplies only its place and
    // size.
    const std::shared_ptr<platform::Texture> tex = PictureOf(first.sprite);
    Vector3 centre1, size1, centre2, size2;
    PictureFrame(first, centre1, size1);
    PictureFrame(second, centre2, size2);
    GameObject& a = GetBoom();
    GameObject& b = GetBoom();
    Show(a, centre1, size1, tex);
    Show(b, centre2, size2, tex);
}

void BoomControl::Show(GameObject& boom, Vector3 centre, Vector3 size, const std::shared_ptr<platform::Texture>& tex) {
    auto* burst = boom.GetComponent<OrangeMest>();
    if (burst == nullptr) return;
    // The nine pieces span three ninths of the burst's own units; scaled so,
    // they lie over the picture they replace.
    const float span = 3.0f * CreaterMesh::kNinth;
    // With a span of one third, a picture 0.5 wide gives an x scale of 1.5.
    boom.transform.localScale = {size.x / span, size.y / span, 1.0f};
    burst->Boom(centre, tex);
}

void BoomControl::PictureFrame(const platform::SpriteRenderer& renderer, Vector3& centre, Vector3& size) {
    const platform::Sprite& sprite = renderer.sprite;
    const platform::Vector2 local = sprite.WorldSize();
    const platform::Transform& t = renderer.GetTransform();
    // The renderer's origin is the pivot, so the middle is offset from it: a 1 by 2 sprite with
    // pivot (0.5, 0) has its middle at (0, 1) before the transform.
    centre = t.GetLocalToWorld().MultiplyPoint(
        {(0.5f - sprite.pivot.x) * local.x, (0.5f - sprite.pivot.y) * local.y, 0.0f});
    const Vector3 scale = t.GetLossyScale();
    // A mirrored sprite has a negative scale, yet its size must stay positive.
    size = {std::abs(local.x * scale.x), std::abs(local.y * scale.y), 1.0f};
}

std::shared_ptr<platform::Texture> BoomControl::PictureOf(const platform::Sprite& sprite) {
    // Sheet and rectangle together are the key, so repeated bursts of one picture share a texture
    // instead of copying pixels again.
    for (const CutPicture& cut : pictures) {
        if (cut.sheet == sprite.texture.get() && cut.rect == sprite.rect) return cut.picture;
    }
    const platform::PixelImage& sheet = sprite.texture->GetImage();
    const int x0 = static_cast<int>(sprite.rect.x), y0 = static_cast<int>(sprite.rect.y);
    const int w = static_cast<int>(sprite.rect.width), h = static_cast<int>(sprite.rect.height);
    platform::PixelImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, sheet.GetPixel(x0 + x, y0 + y));
    }
    auto picture = std::make_shared<platform::Texture>(std::move(image));
    picture->filterMode = sprite.texture->filterMode;
    pictures.push_back({sprite.texture.get(), sprite.rect, picture});
    return picture;
}

}  // namespace pawpath
