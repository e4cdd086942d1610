// Every kind of JSON asset reports its faults one way: one error line naming the kind and
// the file, an unknown key as `unknown key "k"`, a wrong type with what it got.
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "support/TempFolder.h"
#include <functional>
#include "support/TestContext.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Errors : TestContext {
    Errors() : TestContext("asset-faults") {}
    std::vector<std::string>& lines = log.errors;
};

TEST(AssetFaults, EveryKindReportsUnknownKeysAndWrongTypesAlike) {
    TempFolder dir("asset-faults");
    // Parses `text` as the kind's file "bad.json"; true when an asset came out.
    using Parse = std::function<bool(const std::string& text)>;
    struct Kind {
        const char* name;
        Parse parse;
        const char* unknownKey;  // a good file but for one key "wat"
        const char* wrongType;   // a field given the text "x"
        bool keepsGoing;         // reads what it can instead of refusing the file
    } kinds[] = {
        {"animation clip", [](const std::string& t) { return engine::AnimationClip::Parse(t, "bad.json") != nullptr; },
         R"({"length": 1, "wat": 1})", R"({"length": "x"})", false},
        {"animator controller", [](const std::string& t) { return engine::AnimatorController::Parse(t, "bad.json") != nullptr; },
         R"({"states": [{"name": "S"}], "wat": 1})", R"({"states": [{"name": "S", "speed": "x"}]})", false},
        {"audio mixer", [](const std::string& t) { return engine::AudioMixer::Parse(t, "bad.json") != nullptr; },
         R"({"groups": ["Master"], "wat": 1})", R"({"groups": ["Master"], "volumes": {"Master": "x"}})", false},
        {"material", [&](const std::string& t) { return engine::Material::LoadAsset(dir.write("bad.json", t), "bad") != nullptr; },
         R"({"lit": false, "wat": 1})", nullptr, true},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const std::string prefix = std::string(k.name) + " " + (k.keepsGoing ? dir / "bad.json" : "bad.json") + ": ";
        {
            Errors e;
            EXPECT_EQ(k.parse(k.unknownKey), k.keepsGoing);
            ASSERT_EQ(e.lines.size(), 1u);
            EXPECT_EQ(e.lines[0], prefix + "unknown key \"wat\"");
        }
        {
            Errors e;
            EXPECT_FALSE(k.parse("[1, 2]"));
            ASSERT_EQ(e.lines.size(), 1u);
            EXPECT_EQ(e.lines[0], prefix + "expected an object, got a list");
        }
        {
            Errors e;
            EXPECT_FALSE(k.parse("{\"a\": "));
            ASSERT_EQ(e.lines.size(), 1u);
            EXPECT_EQ(e.lines[0].rfind(prefix + "not valid JSON", 0), 0u) << e.lines[0];
        }
        if (k.wrongType) {
            Errors e;
            EXPECT_FALSE(k.parse(k.wrongType));
            ASSERT_EQ(e.lines.size(), 1u);
            EXPECT_EQ(e.lines[0].rfind(prefix, 0), 0u) << e.lines[0];
            EXPECT_NE(e.lines[0].find(", got the text \"x\""), std::string::npos) << e.lines[0];
        }
    }
}

}  // namespace
