// Which language the game speaks: --lang over the choice kept in Language.txt over the
// system's; the system's names as the desktop and the browser give them; the language
// button steps to the next language and keeps it in its own file (the progress file stays
// byte for byte as it was); a damaged choice file is moved aside and the system's language
// is spoken.
#include "platform/ui/Text.h"
#include "progress/LanguageChoice.h"
#include "progress/PlayerLanguage.h"
#include "support/TestWorld.h"
#include "ui/LanguageButton_SC.h"
#include "ProgressFolder.h"
#include "platform/base/Files.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A file's bytes; "" when there is none.
std::string Read(const std::string& path) { return engine::Files::ReadText(path).value_or(""); }

std::string ButtonWords() {
    auto buttons = engine::SceneManager::current().FindObjectsOfType<LanguageButton_SC>();
    return buttons.empty() || !buttons.front()->label.get() ? "" : buttons.front()->label.get()->text();
}

}  // namespace

TEST(LanguageChoice, TheSystemsNamesPickTheFirstLanguageTheGameSpeaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "de"},  {"sv:ru_RU:de", "ru"},  {"pt-BR,en-US", "pt_BR"}, {"pt_PT", "pt_BR"}, {"nl-BE", "nl"},
        {"en_GB:de", "en"},     {"fr_CA@euro", "fr"},  {"PL", "pl"},             {"ja:ko", "en"},    {"", "en"},
    };
    for (auto [names, language] : cases) EXPECT_EQ(PlayerLanguage::FromSystem(names), language) << names;
}

TEST(LanguageChoice, TheFileReadsBackAndAnythingElseIsRefusedWithItsFault) {
    std::string fault;
    EXPECT_EQ(LanguageChoice::Parse(LanguageChoice::Text("pt_BR"), fault), "pt_BR");
    const std::pair<const char*, const char*> damaged[] = {
        {"", "empty"}, {"language 2\nde\n", "version 2"}, {"langue 1\nde\n", "line 1"}, {"language 1\nklingon\n", "line 2"},
        {"language 1\nde\nfr\n", "line 2"},
    };
    for (auto [text, why] : damaged) {
        EXPECT_FALSE(LanguageChoice::Parse(text, fault)) << text;
        EXPECT_NE(fault.find(why), std::string::npos) << text << ": " << fault;
    }
}

TEST(LanguageChoice, TheCommandLineBeatsTheKeptChoiceWhichBeatsTheSystem) {
    struct Case {
        const char* kept;  // Language.txt, or null for none
        std::vector<std::string> args;
        const char* spoken;
    };
    const Case cases[] = {
        {nullptr, {"--system-lang", "ru-RU,en"}, "ru"},
        {"language 1\nfr\n", {"--system-lang", "ru-RU,en"}, "fr"},
        {"language 1\nfr\n", {"--system-lang", "ru", "--lang", "it"}, "it"},
    };
    for (const Case& c : cases) {
        ProgressFolder folder;
        if (c.kept) std::ofstream(folder.dir() + "/Language.txt") << c.kept;
        TestWorld w({.extraArgs = c.args, .dataDir = folder.dir()});
        ASSERT_TRUE(w.started());
        w.frames(2);
        EXPECT_EQ(PlayerLanguage::Current(), c.spoken) << (c.kept ? c.kept : "no file");
        EXPECT_EQ(ButtonWords(), PlayerLanguage::NameOf(c.spoken));
        EXPECT_TRUE(w.errors().empty());
    }
}

TEST(LanguageChoice, TheButtonKeepsTheNextLanguageInItsOwnFileAndTheWordsFollow) {
    const std::string peer = Read(std::string(PENGUIN_SOURCE_DIR) + "/tests/fixtures/progress/peer-progress.Save");
    ProgressFolder folder(std::vector<std::uint8_t>(peer.begin(), peer.end()));
    std::ofstream(folder.dir() + "/Language.txt") << "language 1\npl\n";
    const std::string progressBefore = Read(folder.file());
    ASSERT_FALSE(progressBefore.empty());
    {
        TestWorld w({.dataDir = folder.dir()});
        ASSERT_TRUE(w.started());
        w.frames(2);
        auto* button = w.get<LanguageButton_SC>();
        ASSERT_TRUE(button);
        engine::Text* heading = nullptr;
        for (const auto& o : engine::SceneManager::current().objects())
            if (auto* t = o->GetComponent<engine::Text>(); t && t->sourceText() == "How to play") heading = t;
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->text(), "Jak grać");
        button->NextLanguage();
        w.frames(1);
        EXPECT_EQ(ButtonWords(), "Русский");
        EXPECT_EQ(heading->text(), "Как играть") << "the scene's words are looked up again";
        EXPECT_EQ(Read(folder.dir() + "/Language.txt"), "language 1\nru\n");
    }
    EXPECT_EQ(Read(folder.file()), progressBefore) << "the progress file is not touched";
    // The next start speaks the kept choice.
    TestWorld again({.extraArgs = {"--system-lang", "de"}, .dataDir = folder.dir()});
    ASSERT_TRUE(again.started());
    EXPECT_EQ(PlayerLanguage::Current(), "ru");
}

TEST(LanguageChoice, ADamagedChoiceFileIsMovedAsideAndTheSystemsLanguageSpoken) {
    ProgressFolder folder;
    const std::string path = folder.dir() + "/Language.txt";
    std::ofstream(path) << "language 1\n\xff\xfe\n";
    TestWorld w({.extraArgs = {"--system-lang", "nl_NL.UTF-8"}, .dataDir = folder.dir()});
    ASSERT_TRUE(w.started());
    EXPECT_EQ(PlayerLanguage::Current(), "nl");
    EXPECT_EQ(Read(path + ".damaged"), "language 1\n\xff\xfe\n");
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(w.errors().size(), 1u);
    EXPECT_NE(w.errors().front().find("damaged"), std::string::npos) << w.errors().front();
}
