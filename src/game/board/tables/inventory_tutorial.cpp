#include "game/board/tables/inventory_tutorial.h"

namespace bw {

namespace {

IInventoryTutorial*& installedTutorial() {
    static IInventoryTutorial* tutorial = nullptr;
    return tutorial;
}

}  // namespace

IInventoryTutorial* InventoryTutorial::current() {
    return installedTutorial();
}

void InventoryTutorial::install(IInventoryTutorial* tutorial) {
    installedTutorial() = tutorial;
}

}  // namespace bw
