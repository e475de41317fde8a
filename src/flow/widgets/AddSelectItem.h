// Builds the level select table once: `row` x `col` buttons copied from the
// template, numbered 1, 2, 3... in table order.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace pawpath::platform {
class GameObject;
class GridLayout;
class RectTransform;
}  // namespace pawpath::platform

namespace pawpath {

class ItemUnit;

class AddSelectItem : public platform::Component {
public:
    // Makes one level button under `parent` and returns its ItemUnit.
    std::function<ItemUnit&(platform::GameObject& parent)> item;
    int row = 15;
    int col = 10;
    float height = 0.0f;
    platform::GridLayout* grid = nullptr;
    platform::RectTransform* rec = nullptr;
    std::vector<ItemUnit*> listUnit;

    void CreateTable();

private:
    void AddItem();

    int count = 0;
};

}  // namespace pawpath
