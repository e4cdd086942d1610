#include "gameplay/AttemptHandOver.h"

#include "core/MoveOnTap.h"
#include "gameplay/StoryCurtain.h"

using namespace engine;

Sequence HandOverAttempt(double beforeCurtain, std::string caller, std::function<void()> next, bool hurried) {
    // Untouched, the waits are the plain real-time ones: same frames as ever.
    auto tapped = [&hurried] { return hurried = TappedToMoveOn(); };
    if (!hurried) co_await WaitRealOr(beforeCurtain, tapped);
    if (!hurried) {
        CloseStoryCurtain(caller);
        co_await WaitRealOr(2, tapped);
    }
    if (hurried) {
        CloseStoryCurtain(caller, kHurriedCurtainSeconds);
        // Two frames more than the tween, which is stepped in frames of game time: the
        // halves meet before the level goes.
        co_await WaitReal(kHurriedCurtainSeconds + 2.0 / 60);
    }
    next();
}
