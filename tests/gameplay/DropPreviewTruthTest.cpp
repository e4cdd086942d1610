// The drop preview tells the truth, over every bundled level: for every block kind of its
// panel, every column and the rows that matter, with the level empty and with the stored
// solution's blocks placed, what the preview says of a release (rests there, goes home,
// or unsteady) against what the real release does once everything keeps still. A row
// matters when it is the top row or the preview's answer there differs from the one a row
// higher (a release lower in the same open shaft falls the same way). Each level prints
// its tally; an unsteady answer is never wrong, any other must be right.
#include "core/KeptBlocks.h"
#include "gameplay/DropPreview_SC.h"
#include "gameplay/SolutionLanding.h"
#include "level/StoredSolution.h"
#include "platform/app/Engine.h"
#include "platform/base/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "support/BlockLevel.h"
#include "support/EveryLevel.h"
#include <gtest/gtest.h>
#include <cmath>
#include <set>

using namespace engine;

namespace {

using Kind = DropOutcome::Kind;

const char* NameOf(Kind k) { return k == Kind::Rests ? "rests" : k == Kind::GoesHome ? "goes home" : "unsteady"; }

class Table {
public:
    explicit Table(LevelId id) : id_(id), world_({.world = id.world, .level = id.level}) {}

    bool Start() {
        if (!world_.started()) return false;
        world_.frames(3);
        return true;
    }
    TestWorld& world() { return world_; }

    // Reloads the level with `placed` settled in it (as a retry brings back kept blocks).
    void Reload(const std::vector<KeptBlock>& placed) {
        placed_ = placed;
        KeptBlocks::Keep(id_.world, id_.level, placed);
        world_.scenes().LoadNow(1);
        world_.frames(3);
        settledAt_.clear();
        for (CubeMovement_SC* b : Blocks()) settledAt_.push_back(b->transform().position());
    }

    static std::set<std::string> PanelKinds() {
        std::set<std::string> kinds;
        for (PlayerItemImage_CS* icon : SceneManager::current().FindObjectsOfType<PlayerItemImage_CS>())
            if (icon->assigned()) kinds.insert(icon->assigned()->name());
        return kinds;
    }

    // Every column and the rows that matter, for a block of `kind`.
    void Run(const std::string& state, const std::string& kind) {
            for (int x = 0; x <= 7; ++x) {
                std::vector<int> rows;
                std::optional<DropOutcome> above;
                for (int y = 0; y >= -5; --y) {
                    std::optional<DropOutcome> said = Ask(kind, {float(x), float(y)}, false);
                    if (!said) break;
                    if (!above || !Same(*above, *said)) rows.push_back(y);
                    above = said;
                }
                for (int y : rows) {
                    SCOPED_TRACE(std::string(state) + ", " + kind + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
                    Ask(kind, {float(x), float(y)}, true);
                }
            }
    }

    struct Tally {
        int right = 0, unsteady = 0, wrong = 0;
    };
    // Releases where the block stands clear, and where it stands inside something.
    Tally intoClear, intoSolid;

private:
    static bool Same(const DropOutcome& a, const DropOutcome& b) {
        return a.kind == b.kind && (a.kind != Kind::Rests || (a.rest - b.rest).length() < 0.02f);
    }

    std::vector<CubeMovement_SC*> Blocks() const {
        std::vector<CubeMovement_SC*> out;
        for (CubeMovement_SC* b : SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
            if (b->object().alive()) out.push_back(b);
        return out;
    }

    PlayerItemImage_CS* FreeIcon(const std::string& kind) const {
        for (PlayerItemImage_CS* i : SceneManager::current().FindObjectsOfType<PlayerItemImage_CS>())
            if (i->object().activeSelf() && i->assigned() && i->assigned()->name() == kind && i->canMove()) return i;
        return nullptr;
    }

    void Touch(ReplayScript::Line::Action action, Vec3 at) {
        ReplayScript::Line l;
        l.time = Time::time() + 0.001;
        l.action = action;
        l.position = at;
        l.world = true;
        world_.engine().replay().add(l);
        world_.frames(1);
    }

    // Takes a block of `kind` from its icon to `cell` and reads the preview; with `release`
    // lets it go there and checks the answer against what happens. Nothing when the panel
    // has no free icon of that kind (all placed).
    std::optional<DropOutcome> Ask(const std::string& kind, Vec2 cell, bool release) {
        PlayerItemImage_CS* icon = FreeIcon(kind);
        if (!icon) return std::nullopt;
        const Vec3 from = icon->transform().position();
        std::vector<CubeMovement_SC*> before = Blocks();
        Touch(ReplayScript::Line::Action::Begin, from);
        CubeMovement_SC* block = nullptr;
        for (CubeMovement_SC* b : Blocks())
            if (std::find(before.begin(), before.end(), b) == before.end()) block = b;
        if (!block) {
            ADD_FAILURE() << "the icon of " << kind << " handed out nothing";
            return std::nullopt;
        }
        Touch(ReplayScript::Line::Action::Move, {cell.x, cell.y, 0});
        // A physics step or two: the block has left the panel's trigger.
        world_.frames(3);
        auto* preview = block->object().GetComponent<DropPreview_SC>();
        DropOutcome said{preview->Says(), preview->GhostPosition().value_or(Vec3{})};
        Ref<Object> held = &block->object();
        const bool clear = !Inside(*block, cell);
        Touch(ReplayScript::Line::Action::End, release ? Vec3{cell.x, cell.y, 0} : from);
        if (release) Judge(said, Real(block, held), clear ? intoClear : intoSolid);
        TakeBack(held);
        return said;
    }

    DropOutcome Real(CubeMovement_SC* block, const Ref<Object>& held) {
        std::vector<Ref<Object>> all;
        for (CubeMovement_SC* b : Blocks()) all.push_back(&b->object());
        std::vector<Vec3> last;
        int still = 0;
        for (double until = Time::time() + DropRehearsal::kLongest + 1; Time::time() < until;) {
            if (!held.get() || BlockLevel::probe(block).isReturning()) return {Kind::GoesHome, {}};
            std::vector<Vec3> now;
            for (const Ref<Object>& b : all) now.push_back(b.get() ? b->transform().position() : Vec3{});
            bool moved = last.size() != now.size();
            for (size_t i = 0; !moved && i < now.size(); ++i) moved = (now[i] - last[i]).length() > 2e-4f;
            still = !moved && block->IsLanded() ? still + 1 : 0;
            if (still >= 15) {
                const Vec3 p = block->transform().position();
                // Pinned over its icon by the panel's trigger: it is home.
                if (p.x > 7.5f) return {Kind::GoesHome, {}};
                return {Kind::Rests, {p.x, p.y, 0}};
            }
            last = now;
            world_.frames(1);
        }
        return {Kind::Unsteady, {}};  // never keeps still: no answer can be right
    }

    // Whether the block, let go at `cell`, would stand inside something.
    static bool Inside(const CubeMovement_SC& block, Vec2 cell) {
        auto* shape = block.object().GetComponent<MeshCollider>();
        return PhysicsSystem::current()->world().overlapDepth(shape->handle(), {{cell.x, cell.y, 0}, block.transform().rotation()}) >
               DropRehearsal::kOverlap;
    }

    void Judge(const DropOutcome& said, DropOutcome real, Tally& tally) {
        if (said.kind == Kind::Unsteady) {
            ++tally.unsteady;
            return;
        }
        bool ok = said.kind == real.kind && (said.kind != Kind::Rests || (said.rest - real.rest).length() < 0.1f);
        ok ? ++tally.right : ++tally.wrong;
        if (!ok)
            ADD_FAILURE() << "the preview said " << NameOf(said.kind) << " (" << said.rest.x << ", " << said.rest.y << "), the release "
                          << NameOf(real.kind) << " (" << real.rest.x << ", " << real.rest.y << ")";
    }

    // The released block back to its icon at once; a level a release has disturbed is
    // loaded again as it was.
    void TakeBack(const Ref<Object>& held) {
        if (Object* b = held.get()) {
            auto* block = b->GetComponent<CubeMovement_SC>();
            block->SendHome();
            world_.until([&] { return !held.get(); }, 2);
            if (held.get()) Destroy(held.get());
        }
        world_.frames(1);
        std::vector<CubeMovement_SC*> now = Blocks();
        bool disturbed = now.size() != settledAt_.size();
        for (size_t i = 0; !disturbed && i < now.size(); ++i) disturbed = (now[i]->transform().position() - settledAt_[i]).length() > 1e-3f;
        if (disturbed) Reload(placed_);
    }

    LevelId id_;
    TestWorld world_;
    std::vector<KeptBlock> placed_;
    std::vector<Vec3> settledAt_;
};

class DropPreviewTruth : public testing::TestWithParam<LevelId> {};

TEST_P(DropPreviewTruth, EveryReleaseRestsWhereThePreviewSaysOrIsMarkedUnsteady) {
    const LevelId id = GetParam();
    Table table(id);
    ASSERT_TRUE(table.Start());
    const auto solution = StoredSolution::Of(id.world, id.level, "test");
    ASSERT_TRUE(solution);
    table.Reload({});
    const std::vector<Vec3> rest = SolutionLanding::Rest(solution->blocks);
    for (const std::string& kind : Table::PanelKinds()) {
        table.Reload({});
        table.Run("empty", kind);
        // The solution's blocks settled, but the last of this kind: its icon hands out the
        // block under test.
        std::vector<KeptBlock> placed;
        bool leftOut = false;
        for (size_t i = rest.size(); i-- > 0;) {
            if (!leftOut && solution->blocks[i].kind == kind) {
                leftOut = true;
                continue;
            }
            placed.insert(placed.begin(), {solution->blocks[i].kind, {std::round(rest[i].x), std::round(rest[i].y), 0}});
        }
        table.Reload(placed);
        table.Run("with the solution", kind);
    }
    const Table::Tally& c = table.intoClear;
    const Table::Tally& s = table.intoSolid;
    std::printf("preview W%dL%d: clear %d right %d unsteady %d wrong; inside %d right %d unsteady %d wrong\n", id.world, id.level,
                c.right, c.unsteady, c.wrong, s.right, s.unsteady, s.wrong);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DropPreviewTruth, testing::ValuesIn(EveryLevel()), LevelName<testing::TestParamInfo<LevelId>>);

}  // namespace
