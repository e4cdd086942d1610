// The player's words: the C library's gettext and the browser's catalogue reader give the
// same words for every message of the game's catalogues and the same plural form for every
// number under each language's rule, and positional formats take their arguments in the
// order a translation wants them.
#include "platform/base/Files.h"
#include "platform/base/MoCatalogue.h"
#include "platform/base/Translation.h"
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

using namespace engine;

namespace {

const std::string kLocale = std::string(PENGUIN_BINARY_DIR) + "/locale";

MoCatalogue Read(const std::string& path) {
    std::string fault;
    auto bytes = Files::ReadBytes(path);
    EXPECT_TRUE(bytes) << path;
    auto catalogue = MoCatalogue::Parse(bytes.value_or(std::vector<std::uint8_t>{}), fault);
    EXPECT_TRUE(catalogue) << path << ": " << fault;
    return catalogue.value_or(*MoCatalogue::Parse(std::vector<std::uint8_t>{0xde, 0x12, 0x04, 0x95, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, fault));
}

}  // namespace

TEST(Translation, TheCLibraryAndTheCatalogueReaderAgreeOnEveryMessageOfEveryLanguage) {
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kLocale)) {
        const std::string language = entry.path().filename().string();
        const std::string mo = entry.path().string() + "/LC_MESSAGES/penguin-path.mo";
        SCOPED_TRACE(language);
        const MoCatalogue catalogue = Read(mo);
        Translation::Use("penguin-path", kLocale, language);
        EXPECT_EQ(Translation::language(), language);
        size_t checked = 0;
        for (const std::string& id : catalogue.Ids()) {
            const std::string* read = catalogue.Find(id);
            ASSERT_TRUE(read) << id;
            EXPECT_EQ(Translation::Get(id), *read) << id;
            if (id != "Penguin Path" && id != "Small Studio") { EXPECT_NE(*read, id) << "translated: " << id; }  // the names stay in every language
            ++checked;
        }
        EXPECT_GT(checked, 10u);
        ++languages;
    }
    EXPECT_EQ(languages, 8);
    // English, an empty text and a text no catalogue knows come back as they are.
    Translation::Use("penguin-path", kLocale, "en");
    EXPECT_EQ(Translation::Get("Next world"), "Next world");
    Translation::Use("penguin-path", kLocale, "de");
    EXPECT_EQ(Translation::Get(""), "");
    EXPECT_EQ(Translation::Get("No such words"), "No such words");
}

TEST(Translation, PluralFormsFollowEachLanguagesRuleInTheCLibraryAndTheReader) {
    struct Rule {
        const char* language;
        const char* rule;
        std::vector<std::pair<unsigned long, int>> someForms;  // n -> the form a speaker expects
    };
    const Rule rules[] = {
        {"de", "nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {11, 1}}},
        {"fr", "nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}, {21, 1}}},
        {"pl", "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {14, 2}, {21, 2}, {22, 1}, {112, 2}, {124, 1}}},
        {"ru", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, 0}, {11, 2}, {21, 0}, {2, 1}, {12, 2}, {22, 1}, {5, 2}, {111, 2}, {101, 0}}},
    };
    const std::string fixture = Files::ReadText(std::string(PENGUIN_SOURCE_DIR) + "/tests/fixtures/po/plurals.po.in").value_or("");
    ASSERT_FALSE(fixture.empty());
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.language);
        const std::string folder = testing::TempDir() + "/plurals-" + r.language, dir = folder + "/" + r.language + "/LC_MESSAGES";
        std::filesystem::create_directories(dir);
        const std::string po = folder + "/plurals.po";
        ASSERT_TRUE(Files::WriteText(po, std::regex_replace(fixture, std::regex("@RULE@"), r.rule)));
        ASSERT_EQ(std::system(("msgfmt -o " + dir + "/plurals.mo " + po).c_str()), 0);
        const MoCatalogue catalogue = Read(dir + "/plurals.mo");
        for (auto [n, form] : r.someForms) EXPECT_EQ(catalogue.FormOf(n), static_cast<unsigned long>(form)) << "n = " << n;
        Translation::Use("plurals", folder, r.language);
        for (unsigned long n = 0; n <= 250; ++n) {
            const std::string* read = catalogue.FindPlural("%1$d block", n);
            ASSERT_TRUE(read) << n;
            EXPECT_EQ(Translation::Plural("%1$d block", "%1$d blocks", n), *read) << "n = " << n;
        }
        EXPECT_EQ(Translation::Get("Next world"), "Next world, translated");
    }
    Translation::Use("plurals", testing::TempDir(), "en");
    EXPECT_EQ(Translation::Plural("%1$d block", "%1$d blocks", 1), "%1$d block");
    EXPECT_EQ(Translation::Plural("%1$d block", "%1$d blocks", 0), "%1$d blocks");
}

TEST(Translation, PositionalFormatsTakeTheirArgumentsWhereTheSentencePutsThem) {
    struct Case {
        const char* format;
        std::string filled;
    };
    const Case cases[] = {
        {"World %1$d · Level %2$d", "World 2 · Level 5"},
        {"Level %2$d of world %1$d", "Level 5 of world 2"},
        {"%2$s%1$s 100%% %3$d", "52 100% 7"},
        {"a lone %, %4$d and %x stay", "a lone %, %4$d and %x stay"},
    };
    for (const Case& c : cases) EXPECT_EQ(Translation::Fill(c.format, {"2", "5", "7"}), c.filled) << c.format;
}

TEST(Translation, AFileThatIsNoCatalogueIsRefusedWithItsFault) {
    std::string fault;
    EXPECT_FALSE(MoCatalogue::Parse({1, 2, 3}, fault));
    EXPECT_NE(fault.find("shorter"), std::string::npos);
    std::vector<std::uint8_t> lying(28, 0);
    lying[0] = 0xde, lying[1] = 0x12, lying[2] = 0x04, lying[3] = 0x95, lying[8] = 5, lying[12] = 200;
    EXPECT_FALSE(MoCatalogue::Parse(lying, fault));
    EXPECT_NE(fault.find("outside the file"), std::string::npos);
}
