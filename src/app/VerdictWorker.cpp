#include "app/VerdictWorker.h"
#include "app/DraftSearch.h"
#include <utility>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

VerdictWorker::VerdictWorker(CommandLine base)
    : base_(std::move(base)), context_(std::make_unique<engine::Context>(engine::Context::current())), thread_([this] { Work(); }) {}

VerdictWorker::~VerdictWorker() {
    {
        std::lock_guard lock(m_);
        quit_ = true;
        stop_ = true;
    }
    asked_.notify_all();
    thread_.join();
}

void VerdictWorker::Ask(const LevelDraft& level) {
    {
        std::lock_guard lock(m_);
        waiting_ = level;
        found_.reset();
        stop_ = busy_;  // the search under way is of an older level
    }
    asked_.notify_all();
}

std::optional<LevelVerdict> VerdictWorker::Take() {
    std::lock_guard lock(m_);
    return std::exchange(found_, std::nullopt);
}

bool VerdictWorker::searching() const {
    std::lock_guard lock(m_);
    return busy_ || waiting_.has_value();
}

void VerdictWorker::Work() {
#ifdef __linux__
    // The drawn game comes first: the search takes what the frames leave of the cores.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
    engine::Context::Bind bound(*context_);
    std::unique_lock lock(m_);
    for (;;) {
        asked_.wait(lock, [this] { return quit_ || waiting_; });
        if (quit_) return;
        LevelDraft level = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        stop_ = false;
        lock.unlock();
        LevelVerdict verdict = DraftSearch::Judge(level, base_, &stop_);
        lock.lock();
        busy_ = false;
        // A level asked meanwhile makes this verdict stale.
        if (!waiting_ && !stop_) found_ = std::move(verdict);
    }
}
