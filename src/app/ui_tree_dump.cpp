/*
 * Writes the widgets on screen as text, one JSON object a line. uiTreeLines walks each top UI root
 * and formats a line per node that has widgets, with the helpers supplying path, class name and
 * quoting; writeUiTree puts the result in a file and logs how it went.
 */
#include "ui_tree_dump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include <fmt/format.h>

#include "design_space.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"

namespace bw::app {

namespace {

// typeid on a reference gives the widget's actual class, not ui::Widget. __cxa_demangle allocates
// its result with malloc, hence the release through std::free; if it fails, the raw name is used.
// The leading bw:: is cut, so bw::ui::Label would become ui::Label.
std::string className(const ui::Widget& widget) {
    const char* mangled = typeid(widget).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("bw::", 0) == 0) name.erase(0, 4);
    return name;
}

// Climbs from the object to the top and puts each parent's name in front, so the path reads from
// the root down.
std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* parent = object.parent(); parent; parent = parent->parent())
        path = parent->name() + "/" + path;
    return path;
}

// A newline becomes a backslash and an n, so a label of several lines does not break the rule of
// one object per line.
std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string uiTreeLines() {
    std::string lines;
    for (const ui::UiRoot* root : ui::topUiRoots()) {
        ui::walkUiTree(*root, [&](const ui::UiNode& node) {
            if (node.widgets.empty()) return;
            // The first widget supplies the class, rectangle and enabled flag for the whole node.
            const ui::Widget& widget = *node.widgets.front();
            const auto corners = widget.worldCorners();
            // The bounds grow from the first corner over all of them, so neither the order of the
            // corners nor a rotation matters. Corners from -100 to 100 across and -50 to 50 up
            // give 200 by 100.
            float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
            for (const auto& corner : corners) {
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                bottom = std::min(bottom, corner.y);
                top = std::max(top, corner.y);
            }
            // World y points up, so the top is the largest y. Only this corner is converted; width
            // and height stay differences of world coordinates.
            const render::Vec2 topLeft = worldToDesign({left, top});
            std::string text;
            // The text may come from any widget of the node, not just the first; with several
            // labels the last one wins.
            for (const ui::Widget* each : node.widgets)
                if (const auto* label = dynamic_cast<const ui::Label*>(each)) text = label->text();
            const auto* collider = node.object.getComponent<ui::BoxCollider>();
            lines += fmt::format(
                "{{\"path\":{},\"class\":{},\"rect\":[{:.1f},{:.1f},{:.1f},{:.1f}],\"text\":{},\"enabled\":{},"
                "\"touchable\":{}}}\n",
                jsonText(pathOf(node.object)), jsonText(className(widget)), topLeft.x, topLeft.y, right - left,
                top - bottom, jsonText(text), widget.enabled() ? "true" : "false",
                collider && collider->enabled() ? "true" : "false");
        });
    }
    return lines;
}

bool writeUiTree(const std::filesystem::path& file) {
    std::ofstream out(file);
    out << uiTreeLines();
    // A file that did not open leaves the stream failed and the output above without effect, so
    // this one test catches that case too.
    if (!out) {
        engine::Log::error("[Bellwick] The widget tree could not be written to " + file.string());
        return false;
    }
    engine::Log::log("[Bellwick] Widget tree written to " + file.string());
    return true;
}

}  // namespace bw::app
