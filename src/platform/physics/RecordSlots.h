#pragma once
// Records behind handles: a slot per record, reused after a free, with a generation that
// grows on every reuse so that old handles find nothing. Records never move in memory
// (Bullet objects point back at them).
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

template <class Record>
class RecordSlots {
public:
    Record& take() {
        uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = uint32_t(slots_.size());
            slots_.push_back(std::make_unique<Record>());
        }
        Record& record = *slots_[slot];
        uint32_t generation = record.handle.generation + 1;
        record = Record{};
        record.handle = {slot, generation};
        record.alive = true;
        return record;
    }
    void release(Record& record) {
        auto handle = record.handle;
        record = Record{};
        record.handle = handle;
        free_.push_back(handle.slot);
    }
    template <class Handle>
    Record* find(Handle handle) const {
        if (handle.slot >= slots_.size()) return nullptr;
        Record* record = slots_[handle.slot].get();
        return record->alive && record->handle == handle ? record : nullptr;
    }
    template <class Visit>
    void forEachAlive(Visit visit) const {
        for (const auto& record : slots_)
            if (record->alive) visit(*record);
    }
    // Holds records at the slots of `other`, with its generations and its free slots, so
    // that a handle means here what it means there; `copy(from, to)` fills each live one.
    template <class Copy>
    void mirror(const RecordSlots& other, Copy copy) {
        clear();
        for (const auto& from : other.slots_) {
            slots_.push_back(std::make_unique<Record>());
            Record& to = *slots_.back();
            to.handle = from->handle;
            to.alive = from->alive;
            if (from->alive) copy(*from, to);
        }
        free_ = other.free_;
    }
    void clear() {
        slots_.clear();
        free_.clear();
    }

private:
    std::vector<std::unique_ptr<Record>> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
