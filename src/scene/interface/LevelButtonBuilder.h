// Makes the level table's buttons: the template the table's builder copies
// once per level at the first frame.
#pragma once

#include <functional>

namespace pawpath::platform {
class GameObject;
}

namespace pawpath {

class ItemUnit;
class SelectLevelScript;
struct InterfaceKit;

struct LevelButtonBuilder {
    using Make = std::function<ItemUnit&(platform::GameObject& parent)>;

    // The buttons are made when the art handed to the interface may be gone:
    // every picture is taken now, and the template keeps no art of the kit.
    static Make Template(const InterfaceKit& kit, const SelectLevelScript& table);
};

}  // namespace pawpath
