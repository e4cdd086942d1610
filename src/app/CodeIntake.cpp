#include "app/CodeIntake.h"
#include "app/DraftSearch.h"
#include "core/Tr.h"
#include "level/LevelCode.h"

std::optional<std::string> CodeIntake::Add(const std::string& code, MyLevels& mine, const std::string& path, const CommandLine& base) {
    std::string fault;
    std::optional<LevelDraft> level = LevelCode::Decode(code, fault);
    if (!level) return fault;
    const LevelVerdict verdict = DraftSearch::Judge(*level, base);
    if (!verdict.winnable()) return "That code's level cannot be won: " + verdict.Lines().front() + ".";
    MyLevels next = mine;
    next.levels.push_back(std::move(*level));
    if (!next.Save(path)) return tr("Your levels could not be saved; the code was not added.");
    mine = std::move(next);
    return std::nullopt;
}

std::optional<std::string> CodeIntake::Keep(const LevelDraft& level, const std::string& path) {
    MyLevels mine = MyLevels::Load(path);
    mine.levels.push_back(level);
    if (!mine.Save(path)) return tr("Your levels could not be saved; the code was not added.");
    return std::nullopt;
}
