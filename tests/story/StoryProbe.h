#pragma once
// Reads and drives the game scene's story pictures through the real engine: the groups
// and images of the "WordCanvas" tree, reloads of the game scene for a world and level,
// and stepping to a moment of real time after the story behaviour's start.
#include "level/DataReader_SC.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/ItemPlayer_SC.h"
#include "story/Animation_SC.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

class StoryProbe {
public:
    explicit StoryProbe(TestWorld& w) : w_(w) {}

    engine::Object* canvas() const { return engine::FindWithTag("WordCanvas"); }
    Animation_SC* story() const { return canvas() ? canvas()->GetComponent<Animation_SC>() : nullptr; }
    engine::Object* panel() const { return childOf(canvas(), 0); }
    // Group g (1 to 8) is child g - 1 of the panel.
    engine::Object* group(int g) const { return childOf(panel(), g - 1); }
    // Image i of group g as the scene lays them out: the group's children, the group
    // itself for the ending.
    engine::Object* image(int g, int i = 0) const { return g == 8 ? group(8) : childOf(group(g), i); }
    engine::RectTransform* rect(int g, int i = 0) const {
        engine::Object* o = image(g, i);
        return o ? o->GetComponent<engine::RectTransform>() : nullptr;
    }
    static int imageCount(int g) { return g == 3 || g == 5 ? 5 : (g >= 7 ? 1 : 2); }
    std::string sprite(int g, int i = 0) const { return spriteOf(image(g, i)); }
    static std::string spriteOf(engine::Object* o) {
        auto* img = o ? o->GetComponent<engine::Image>() : nullptr;
        if (!img) return "<no image>";
        return img->sprite() ? img->sprite()->name() : "<none>";
    }
    static engine::Object* childOf(engine::Object* o, int i) {
        engine::Transform* c = o ? o->transform().child(i) : nullptr;
        return c ? &c->object() : nullptr;
    }
    bool shown(int g) const { return group(g) && group(g)->activeInHierarchy(); }
    // The groups that show now, as numbers 1 to 8.
    std::vector<int> shownGroups() const {
        std::vector<int> out;
        for (int g = 1; g <= 8; ++g)
            if (shown(g)) out.push_back(g);
        return out;
    }
    // The panel's size field: W and H of the slides.
    engine::Vec2 panelSize() const { return panel()->GetComponent<engine::RectTransform>()->sizeDelta(); }

    static ItemPlayer_SC* progress() { return ItemPlayer_SC::Instance(); }
    static DataReader_SC* reader() { return DataReader_SC::Instance(); }

    // Loads the game scene again for world w, level l and runs the frame of its starts;
    // `start` is the real time of that frame.
    void reload(int world, int level) {
        reader()->SetSelectedWorld(world);
        reader()->SetSelectedLevel(level);
        engine::Scenes::Load(1);
        w_.frames(2);
        start = engine::Time::realtime();
    }
    // The first load from the --world shortcut: the game scene starts in frame 2.
    void firstLoad() {
        w_.frames(2);
        start = engine::Time::realtime();
    }
    // Steps until `seconds` of real time have passed since the start.
    void stepToReal(double seconds) {
        while (w_.running() && engine::Time::realtime() + 1e-9 < start + seconds) w_.frames(1);
    }
    // Reloads with a seed that makes the start choose transition group g (1 to 5).
    void reloadShowingTransition(int g, int world = 1, int level = 1) {
        for (std::uint64_t seed = 1; seed < 500; ++seed) {
            engine::Random::Seed(seed);
            reload(world, level);
            if (shownGroups() == std::vector<int>{g}) return;
        }
        ADD_FAILURE() << "no seed below 500 shows group " << g;
    }

    double start = 0;

private:
    TestWorld& w_;
};
