#include "level/EditHistory.h"

bool EditHistory::Edit(LevelDraft next) {
    if (next == now_) return false;
    undo_.push_back(std::move(now_));
    if (undo_.size() > kSteps) undo_.pop_front();
    now_ = std::move(next);
    redo_.clear();
    return true;
}

bool EditHistory::Undo() {
    if (undo_.empty()) return false;
    redo_.push_back(std::move(now_));
    now_ = std::move(undo_.back());
    undo_.pop_back();
    return true;
}

bool EditHistory::Redo() {
    if (redo_.empty()) return false;
    undo_.push_back(std::move(now_));
    now_ = std::move(redo_.back());
    redo_.pop_back();
    return true;
}
