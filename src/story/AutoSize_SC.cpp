#include "story/AutoSize_SC.h"
#include "platform/base/Log.h"

using namespace engine;

void AutoSize_SC::Describe(Fields<AutoSize_SC>& f) { f.field("TransformCamera", &AutoSize_SC::TransformCamera); }

void AutoSize_SC::Start() {
    RectTransform* own = object().GetComponent<RectTransform>();
    RectTransform* reference = TransformCamera.get();
    if (!own || !reference) {
        Log::Error(object().path() + ": AutoSize_SC needs a rectangle of its own and a TransformCamera");
        return;
    }
    // The size field, not the drawn size: a stretched reference differs in the two.
    own->setSizeDelta(reference->sizeDelta());
}
