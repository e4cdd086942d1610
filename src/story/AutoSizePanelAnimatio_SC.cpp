/*
 * Takes the scale over in a single step at start, so later scaling of the reference is not
 * followed; if either rectangle is missing, one error line is written and the scale stays.
 */
#include "story/AutoSizePanelAnimatio_SC.h"
#include "platform/base/Log.h"

using namespace engine;

void AutoSizePanelAnimatio_SC::Describe(Fields<AutoSizePanelAnimatio_SC>& f) {
    f.field("TransformCamera", &AutoSizePanelAnimatio_SC::TransformCamera);
}

void AutoSizePanelAnimatio_SC::Start() {
    RectTransform* own = object().GetComponent<RectTransform>();
    RectTransform* reference = TransformCamera.get();
    if (!own || !reference) {
        Log::Error(object().path() + ": AutoSizePanelAnimatio_SC needs a rectangle of its own and a TransformCamera");
        return;
    }
    own->transform().setLocalScale(reference->transform().localScale());
}
