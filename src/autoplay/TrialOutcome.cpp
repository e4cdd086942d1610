#include "autoplay/TrialOutcome.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
// A copy of an address-sanitized process copies its shadow memory's page tables too, which
// costs more than the copy saves: there, as in the browser, trials play whole.
#if defined(__unix__) && !defined(__EMSCRIPTEN__) && !defined(__SANITIZE_ADDRESS__)
#include <sys/wait.h>
#include <unistd.h>
#define PENGUIN_CAN_FORK 1
#endif

using engine::Vec3;

namespace {

void PutVec(std::ostream& out, Vec3 v) { out << ' ' << v.x << ' ' << v.y << ' ' << v.z; }
Vec3 GetVec(std::istream& in) {
    Vec3 v;
    in >> v.x >> v.y >> v.z;
    return v;
}

}  // namespace

TrialOutcome TrialOutcome::Of(const LevelDriver& driver, std::string settledKey) {
    return {driver.outcome(), driver.message(), driver.penguinX(), driver.endedAt() - driver.startedAt(), driver.landings(),
            std::move(settledKey)};
}

// One line a field; the message and key last on their lines, as they may hold spaces.
std::string TrialOutcome::Write() const {
    std::ostringstream out;
    out.precision(9);
    out << "outcome " << int(outcome) << ' ' << penguinX << ' ' << seconds << '\n';
    for (const LevelDriver::Landing& l : landings) {
        out << "landing " << l.released.kind << ' ' << l.released.x << ' ' << l.released.y << ' ' << l.returned << ' ' << l.kept;
        PutVec(out, l.restedAt);
        PutVec(out, l.endedAt);
        PutVec(out, l.settledAt);
        out << '\n';
    }
    out << "key " << settledKey << '\n' << "message " << message << '\n';
    return out.str();
}

TrialOutcome TrialOutcome::Read(const std::string& text) {
    TrialOutcome o;
    o.message = "the trial's copy of the game ended without an outcome";
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        if (word == "outcome") {
            int code = 0;
            in >> code >> o.penguinX >> o.seconds;
            o.outcome = static_cast<LevelDriver::Outcome>(code);
        } else if (word == "landing") {
            LevelDriver::Landing l;
            in >> l.released.kind >> l.released.x >> l.released.y >> l.returned >> l.kept;
            l.restedAt = GetVec(in);
            l.endedAt = GetVec(in);
            l.settledAt = GetVec(in);
            o.landings.push_back(l);
        } else if (word == "key" || word == "message") {
            std::string rest;
            std::getline(in, rest);
            if (!rest.empty()) rest.erase(0, 1);
            (word == "key" ? o.settledKey : o.message) = rest;
        }
    }
    return o;
}

#ifdef PENGUIN_CAN_FORK

// A copy of a process keeps only the thread that made it, and a lock another thread held
// then stays held in the copy for ever: with engines on other threads, trials play whole.
bool TrialOutcome::CanFork() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8)) == 1;
    return false;
}

std::optional<TrialOutcome> TrialOutcome::Fork(int& sendTo) {
    int ends[2];
    if (pipe(ends) != 0) return TrialOutcome{};
    std::fflush(nullptr);  // nothing buffered is written twice
    pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        sendTo = ends[1];
        return std::nullopt;
    }
    close(ends[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; pid > 0 && (n = read(ends[0], buf, sizeof buf)) != 0;) {
        if (n > 0) text.append(buf, static_cast<size_t>(n));
        else if (errno != EINTR) break;
    }
    close(ends[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return Read(text);
}

void TrialOutcome::EndCopy(int sendTo, const TrialOutcome& outcome) {
    std::string text = outcome.Write();
    for (size_t done = 0; done < text.size();) {
        ssize_t n = write(sendTo, text.data() + done, text.size() - done);
        if (n <= 0 && errno != EINTR) break;
        if (n > 0) done += static_cast<size_t>(n);
    }
    _exit(0);  // the copy's world goes with it: no destructors, no buffered output
}

#else

bool TrialOutcome::CanFork() { return false; }
std::optional<TrialOutcome> TrialOutcome::Fork(int&) { return TrialOutcome{}; }
void TrialOutcome::EndCopy(int, const TrialOutcome&) { std::abort(); }

#endif
