#pragma once
// Plays one attempt at the level of the running game scene through the real input path:
// for each block, a touch on its icon dragged to the block's cell and lifted, a wait for the
// block to settle, then a tap on the penguin, and a watch for the outcome. Called at the end
// of every frame. With the keys for hands it steps the focus to the block's icon, takes
// it, carries it to its column and row and drops it, and starts the run with Space; with
// one switch it waits for the scan to reach each of those and presses the switch.
#include "autoplay/FocusHand.h"
#include "level/LevelSolution.h"
#include "platform/base/Math.h"
#include "platform/input/ReplayScript.h"
#include "platform/scene/Ref.h"
#include <optional>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Object;
}  // namespace engine

class LevelDriver {
public:
    // WentHome, Declined and Held come only from a search's rules (SearchRules).
    enum class Outcome { Running, Won, Failed, Stuck, Broken, WentHome, Declined, Held };
    struct Pacing {
        double touchGap = 2.0 / 60;  // between two touch events
        int moveSteps = 2;           // moves of the finger from the icon to the cell
        double settleStill = 0.6;    // a block that has not moved for this long has settled
        double beforeTap = 0;        // a pause after the last block
    };
    static Pacing Fast() { return {}; }
    static Pacing Human() { return {0.04, 15, 0.7, 0.8}; }

    // Where a placed block came to rest (its pivot's cell), or gone back to its icon.
    struct Landing {
        BlockPlacement released;
        engine::Vec3 restedAt;
        bool returned = false;
        engine::Vec3 endedAt{};    // where it was when the attempt ended (the penguin may shove it)
        engine::Vec3 settledAt{};  // where it was at the tap (a later block may have moved it)
        bool kept = false;         // in the level from the start: a retry's kept block, not placed
    };

    // What a search asks of an attempt beyond a player's: to give up as soon as the outcome
    // is known to be of no use, since a search plays thousands of them.
    struct SearchRules {
        bool endWhenHome = false;  // a released block on its way home ends the attempt: WentHome
        double stillFor = 0;       // a walking penguin that has not moved for this long is stuck (0: off)
        // Asked once every block rests, before the tap; false ends the attempt: Declined.
        std::function<bool(const LevelDriver&)> walkWanted;
        // Once every block rests, wait (Held) for one more block instead of tapping: the
        // attempt's world then stands where a longer attempt's stands before its last block.
        bool holdWhenPlaced = false;
    };

    // Starts on a freshly loaded game scene.
    // `delayFrames` more frames before the first touch try the same attempt at another
    // phase of the physics steps.
    // The blocks a retry keeps (KeptBlocks) are in the level from the start: they come first
    // in landings(), as kept, and only `blocks` are placed.
    void Begin(const std::vector<BlockPlacement>& blocks, Pacing pacing, double stuckAfter = 60, int delayFrames = 0);
    void Begin(const std::vector<BlockPlacement>& blocks, Pacing pacing, double stuckAfter, int delayFrames, SearchRules rules);
    // The same by keys or by one switch (Hands::Keys, Hands::Switch) instead of touches.
    void Begin(const std::vector<BlockPlacement>& blocks, Pacing pacing, double stuckAfter, int delayFrames, Hands hands);
    Outcome Frame(engine::Engine& e);
    // A held attempt goes on with one more block and then the rules given.
    void PlaceNext(const BlockPlacement& block, SearchRules rules);

    Outcome outcome() const { return outcome_; }
    const std::string& message() const { return message_; }
    double startedAt() const { return startedAt_; }
    double endedAt() const { return endedAt_; }
    // The penguin's x when the attempt ended (where it failed).
    float penguinX() const { return penguinX_; }
    float penguinStartX() const { return penguinStartX_; }
    const std::vector<Landing>& landings() const { return landings_; }

private:
    enum class Step { WaitPanel, Place, KeyPlace, Settle, Tap, KeyTap, WaitStart, Walk, Done };
    using TouchAction = engine::ReplayScript::Line::Action;
    Outcome finish(Outcome o, const std::string& message);
    void next(Step s, double now);
    void queueTouch(engine::Engine& e, double at, TouchAction action, engine::Vec3 world);
    bool placeNext(engine::Engine& e);
    void noteKeptBlocks();
    // One per step, in the order an attempt goes through them.
    Outcome waitPanel(double now);
    Outcome place(engine::Engine& e, double now);
    Outcome settle(double now);
    Outcome tap(engine::Engine& e, double now);
    Outcome keyPlace(engine::Engine& e, double now);
    Outcome keyTap(engine::Engine& e, double now);
    // With one switch: presses it while the scan is on the item with this id of the board,
    // early enough in the item's time that the press comes before the next step.
    void switchOn(engine::Engine& e, int id);
    Outcome waitStart(double now);
    Outcome walk(double now);

    std::vector<BlockPlacement> blocks_;
    Pacing pacing_;
    double stuckAfter_ = 60;
    SearchRules rules_;
    Step step_ = Step::Done;
    Outcome outcome_ = Outcome::Running;
    std::string message_;
    size_t next_ = 0;
    int framesInStep_ = 0;
    int delayFrames_ = 0;
    double stepTime_ = 0, startedAt_ = 0, endedAt_ = 0, stillSince_ = 0, touchesDoneAt_ = 0, penguinStillSince_ = 0;
    float penguinX_ = 0, penguinStartX_ = 0;
    engine::Ref<engine::Object> block_, penguin_, goal_;
    engine::Vec3 lastBlockPos_, lastPenguinPos_;
    std::vector<engine::Object*> blocksBefore_;
    std::vector<Landing> landings_;
    std::vector<engine::Ref<engine::Object>> placed_;
    bool blockFound_ = false;  // the block has been seen; an empty block_ then means it went home
    Hands hands_ = Hands::Touch;
    FocusHand hand_;
    bool carrying_ = false;          // the keys took the block
    std::optional<int> scanAt_;      // the board's item the scan is on
};
