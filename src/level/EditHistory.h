#pragma once
// The editor's undo and redo: every edit keeps the level as it was before, up to kSteps of
// them (the oldest go first); an edit after an undo forgets what could be redone.
#include "level/LevelDraft.h"
#include <deque>
#include <vector>

class EditHistory {
public:
    static constexpr size_t kSteps = 200;
    explicit EditHistory(LevelDraft start) : now_(std::move(start)) {}

    const LevelDraft& now() const { return now_; }
    // Makes `next` the level; false (nothing kept) when it is the level already.
    bool Edit(LevelDraft next);
    bool Undo();
    bool Redo();
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

private:
    LevelDraft now_;
    std::deque<LevelDraft> undo_;
    std::vector<LevelDraft> redo_;
};
