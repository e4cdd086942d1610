#include "autoplay/ParRunner.h"
#include "platform/base/Context.h"
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

int ParRunner::Run(const std::vector<Level>& levels, int jobs, const SearchOne& search, std::ostream& out) {
    struct Done {
        std::ostringstream out;
        int code = 0;
        bool finished = false;
    };
    std::vector<Done> done(levels.size());
    // Each search's context starts with the settings given on this thread (the asset
    // folders, the log's sink); made here, so no thread reads this thread's context.
    std::vector<std::unique_ptr<engine::Context>> contexts;
    for (size_t i = 0; i < levels.size(); ++i) contexts.push_back(std::make_unique<engine::Context>(engine::Context::current()));
    std::mutex m;
    std::condition_variable changed;
    std::atomic<size_t> next{0};
    auto searchAt = [&](size_t i) {
        engine::Context::Bind bound(*contexts[i]);
        int code = search(levels[i], done[i].out);
        contexts[i].reset();  // the level's state goes with its search
        return code;
    };
    auto work = [&] {
        for (size_t i; (i = next++) < levels.size();) {
            int code = searchAt(i);
            std::lock_guard lock(m);
            done[i].code = code;
            done[i].finished = true;
            changed.notify_all();
        }
    };
    const size_t threads = std::clamp<size_t>(static_cast<size_t>(std::max(jobs, 1)), 1, std::max<size_t>(levels.size(), 1));
    int exitCode = 0;
    // One at a time on this very thread: a process with no other thread may be copied at a
    // settled prefix for each trial that grows it (TrialOutcome::Fork), which plays as the
    // whole trial does and skips the prefix's settling.
    if (threads == 1) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const int code = searchAt(i);
            out << done[i].out.str() << std::flush;
            if (code != 0 && exitCode == 0) exitCode = code;
        }
        return exitCode;
    }
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) pool.emplace_back(work);
    for (size_t i = 0; i < levels.size(); ++i) {
        std::unique_lock lock(m);
        changed.wait(lock, [&] { return done[i].finished; });
        out << done[i].out.str() << std::flush;
        if (done[i].code != 0 && exitCode == 0) exitCode = done[i].code;
    }
    for (std::thread& t : pool) t.join();
    return exitCode;
}
