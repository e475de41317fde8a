/*
 * Fills the level table once, later calls finding it already filled.
 */
#include "flow/widgets/AddSelectItem.h"

#include "flow/widgets/ItemUnit.h"
#include "platform/GameObject.h"

namespace pawpath {

void AddSelectItem::CreateTable() {
    if (!item || !listUnit.empty()) return;
    // Sized first, because AddItem writes by position.
    listUnit.assign(static_cast<std::size_t>(row * col), nullptr);
    for (int i = 0; i < col; ++i) {
        for (int j = 0; j < row; ++j) AddItem();
    }
}

void AddSelectItem::AddItem() {
    ItemUnit& unit = item(GetGameObject());
    unit.GetTransform().localScale = {1, 1, 1};
    listUnit[static_cast<std::size_t>(count)] = &unit;
    // Slot 0 holds level 1.
    unit.index = count + 1;
    ++count;
}

}  // namespace pawpath
