#pragma once
// The editor's verdict, searched on a thread of its own beside the drawn game, which only
// asks and looks: Ask hands over the level after an edit (a search of an older one is
// stopped, its verdict dropped), Take gives the verdict once the latest level's is found.
// Neither waits for the search, so no frame stalls on it.
#include "app/CommandLine.h"
#include "autoplay/LevelVerdict.h"
#include "maker/VerdictSource.h"
#include "platform/base/Context.h"
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class VerdictWorker : public VerdictSource {
public:
    explicit VerdictWorker(CommandLine base);
    ~VerdictWorker() override;
    VerdictWorker(const VerdictWorker&) = delete;
    VerdictWorker& operator=(const VerdictWorker&) = delete;

    void Ask(const LevelDraft& level) override;
    // The verdict of the level last asked, once found (each verdict is taken once).
    std::optional<LevelVerdict> Take() override;
    bool searching() const override;

private:
    void Work();

    CommandLine base_;
    std::unique_ptr<engine::Context> context_;  // made on the asking thread: it inherits its settings
    mutable std::mutex m_;
    std::condition_variable asked_;
    std::optional<LevelDraft> waiting_;
    std::optional<LevelVerdict> found_;
    bool busy_ = false, quit_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
