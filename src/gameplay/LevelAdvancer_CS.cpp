/*
 * Switches a cover picture on and leaves hiding it to a sequence, so the caller of CoverLevel does
 * not wait.
 */
#include "gameplay/LevelAdvancer_CS.h"
#include "platform/base/Log.h"

using namespace engine;

void LevelAdvancer_CS::Describe(Fields<LevelAdvancer_CS>& f) {
    f.field("CoverImg", &LevelAdvancer_CS::CoverImg).operation("CoverLevel", &LevelAdvancer_CS::CoverLevel);
}

void LevelAdvancer_CS::CoverLevel() {
    if (!CoverImg) {
        Log::Error("LevelAdvancer_CS on \"" + object().path() + "\": no cover picture (CoverImg) to show");
        return;
    }
    StartSequence(CoverDelay());
}

// With calls at 0 s and 1 s, the first hides the picture at 2 s and the second finds it hidden at
// 3 s.
Sequence LevelAdvancer_CS::CoverDelay() {
    CoverImg->SetActive(true);
    co_await Wait(2);
    // The picture may have gone with its scene while this waited.
    if (CoverImg) CoverImg->SetActive(false);
}
