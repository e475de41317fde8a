// The pieces every screen of the interface is made of, in one look: pictures
// from the interface sheet (plain boxes with the stand-in art), sliced where
// the piece stretches, button looks, labels in the interface's language,
// covers and panels with a ribbon title.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "effects/ButtonLooks.h"
#include "flow/language/LanguageSetup.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/assets/GameAssets.h"

namespace pawpath {

struct InterfaceKit {
    using Color = platform::Color;
    using GameObject = platform::GameObject;
    using Image = platform::Image;
    using RectTransform = platform::RectTransform;
    using Sprite = platform::Sprite;
    using Text = platform::Text;
    using TextAnchor = platform::TextAnchor;
    using Vector2 = platform::Vector2;

    platform::Scene& scene;
    const GameAssets& assets;
    LanguageSetup& language;

    Sprite Art(const std::string& name) const {
        return assets.Ui(name);
    }

    RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) const {
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }

    // A picture from the sheet, or a plain box of `fallback` with the stand-in art.
    Image& Picture(GameObject& object, const std::string& art, Color fallback) const {
        auto& image = object.AddComponent<Image>();
        const Sprite sprite = Art(art);
        if (sprite.IsValid()) image.sprite = sprite;
        else image.color = fallback;
        // Panels, ribbons and wide buttons keep their rounded edges at any size.
        if (sprite.IsSliced()) image.type = Image::Type::Sliced;
        return image;
    }

    // Where a centred label or icon of a piece of `size` goes: its face
    // sits above the lip the piece stands on.
    Vector2 FaceOffset(const std::string& art, Vector2 size) const {
        const Vector2 face = assets.UiFace(art);
        return {(face.x - 0.5f) * size.x, (face.y - 0.5f) * size.y};
    }

    // The resting, lit and sunk looks of a button piece.
    ButtonLooks::Set LooksOf(const std::string& art) const {
        return {Art(art), Art(art + "_hover"), Art(art + "_pressed")};
    }

    // Swaps the button's pictures with the pointer; the engine's tints are
    // then only a fallback for the stand-in art, which has no looks.
    ButtonLooks& Looks(platform::Button& button, Image& image, const std::string& art, const std::string& disabled) const {
        auto& looks = button.GetGameObject().AddComponent<ButtonLooks>();
        looks.image = &image;
        looks.button = &button;
        looks.looks = LooksOf(art);
        looks.disabled = Art(disabled);
        if (looks.looks.pressed.IsValid()) button.pressedColor = Color::White();
        if (looks.disabled.IsValid()) button.disabledColor = Color::White();
        return looks;
    }

    Text& Label(GameObject& parent, const std::string& text, int size, Color colour = Color::White(),
                TextAnchor alignment = TextAnchor::MiddleCenter) const {
        GameObject& object = scene.CreateObject("Label", &parent);
        object.AddComponent<RectTransform>().Stretch();
        auto& label = object.AddComponent<Text>();
        label.text = text;
        label.fontSize = size;
        label.alignment = alignment;
        label.color = colour;
        return label;
    }

    // A label with the listed interface text `name`, switched with the language.
    Text& Words(GameObject& parent, std::string_view name, int size, Color colour = Color::White()) const {
        Text& label = Label(parent, std::string(name), size, colour);
        language.Show(name, label);
        return label;
    }

    std::string Word(std::string_view name) const { return language.Word(name); }

    // A button tinted by the engine alone: for a face its own script
    // changes, as the relaxed switch does, or one that has no looks to swap.
    platform::Button& PlainButton(GameObject& parent, const char* name, const std::string& art, Color fallback,
                                  Vector2 anchor, Vector2 position, Vector2 size,
                                  std::function<void()> action) const {
        GameObject& object = scene.CreateObject(name, &parent);
        Place(object, anchor, position, size);
        Image& image = Picture(object, art, fallback);
        auto& button = object.AddComponent<platform::Button>();
        button.targetGraphic = &image;
        button.AddListener(std::move(action));
        return button;
    }

    platform::Button& Button(GameObject& parent, const char* name, const std::string& art, Color fallback,
                             Vector2 anchor, Vector2 position, Vector2 size, std::function<void()> action) const {
        platform::Button& button = PlainButton(parent, name, art, fallback, anchor, position, size, std::move(action));
        Image& image = *button.GetGameObject().GetComponent<Image>();
        const std::string kind = art.substr(0, art.find('_'));
        Looks(button, image, art, kind + "_disabled");
        return button;
    }

    // A wide button with a word on it.
    platform::Button& WordButton(GameObject& parent, const char* name, const char* colour, Color fallback,
                                 Vector2 position, std::string_view word, std::function<void()> action) const {
        platform::Button& button = Button(parent, name, std::string("button_") + colour, fallback, {0.5f, 0.5f},
                                          position, {220, 84}, std::move(action));
        Text& label = Words(button.GetGameObject(), word, 30);
        label.bold = true;
        label.GetGameObject().GetComponent<RectTransform>()->anchoredPosition =
            FaceOffset(std::string("button_") + colour, {220, 84});
        return button;
    }

    // A round button with an icon.
    platform::Button& IconButton(GameObject& parent, const char* name, const char* colour, Color fallback,
                                 const char* icon, Vector2 anchor, Vector2 position,
                                 std::function<void()> action) const {
        platform::Button& button =
            Button(parent, name, std::string("round_") + colour, fallback, anchor, position, {72, 75}, std::move(action));
        GameObject& iconObject = scene.CreateObject("Icon", &button.GetGameObject());
        Place(iconObject, {0.5f, 0.5f}, FaceOffset(std::string("round_") + colour, {72, 75}), {46, 46});
        Image& picture = Picture(iconObject, icon, Color{1, 1, 1, 0});
        picture.raycastTarget = false;
        return button;
    }

    // A whole-screen layer that dims what lies beneath and takes its presses.
    GameObject& Cover(GameObject& parent, const char* name, float dim) const {
        GameObject& object = scene.CreateObject(name, &parent);
        object.AddComponent<RectTransform>().Stretch();
        object.AddComponent<Image>().color = Color{0.02f, 0.05f, 0.1f, dim};
        return object;
    }

    // A panel with its title on a ribbon, on `cover`.
    GameObject& Panel(GameObject& cover, std::string_view title, Vector2 size) const {
        GameObject& panel = scene.CreateObject("Panel", &cover);
        Place(panel, {0.5f, 0.5f}, {0, -10}, size);
        Picture(panel, "panel", Color::FromBytes(255, 244, 222));
        GameObject& ribbon = scene.CreateObject("Ribbon", &panel);
        Place(ribbon, {0.5f, 1.0f}, {0, 0}, {size.x * 0.8f, 76});
        Picture(ribbon, "ribbon", Color::FromBytes(236, 98, 140));
        Text& heading = Words(ribbon, title, 32);
        heading.bold = true;
        heading.GetGameObject().GetComponent<RectTransform>()->anchoredPosition = FaceOffset("ribbon", {size.x * 0.8f, 76});
        return panel;
    }

    // A dialog: the dimming cover, the panel, its title on a ribbon.
    GameObject& Dialog(GameObject& parent, const char* name, std::string_view title, Vector2 size) const {
        return Panel(Cover(parent, name, 0.55f), title, size);
    }
};

}  // namespace pawpath
