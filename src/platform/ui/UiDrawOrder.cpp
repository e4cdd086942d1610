/*
 * Builds the two lists that drawing and pointer lookup share: the root canvases sorted into
 * layers, and the graphics of one canvas gathered depth first. Both are made anew on each call, so
 * a changed state or order counts from the next call.
 */
#include "platform/ui/UiDrawOrder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeIndex.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include <algorithm>

namespace engine {
namespace {

void collect(const Object& o, std::vector<Graphic*>& out) {
    // Returning here leaves out the whole subtree. The states above the canvas are covered once,
    // by activeInHierarchy in GraphicsOf.
    if (!o.activeSelf() || !o.alive()) return;
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
    for (Transform* child : o.transform().children()) collect(child->object(), out);
}

}  // namespace

std::vector<Canvas*> UiDrawOrder::Canvases() {
    std::vector<Canvas*> out;
    if (!SceneManager::hasCurrent()) return out;
    static TypeIndex<Canvas> s_canvases;  // asked twice a drawn frame
    for (Canvas* c : s_canvases.find())
        if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool aOverlay = a->renderMode() == CanvasRenderMode::Overlay, bOverlay = b->renderMode() == CanvasRenderMode::Overlay;
        // If just one of the two is an overlay, it goes last whatever the sorting orders say.
        if (aOverlay != bOverlay) return bOverlay;
        return a->sortingOrder() < b->sortingOrder();
    });
    return out;
}

std::vector<Graphic*> UiDrawOrder::GraphicsOf(const Canvas& canvas) {
    std::vector<Graphic*> out;
    if (canvas.object().activeInHierarchy()) collect(canvas.object(), out);
    return out;
}

}  // namespace engine
