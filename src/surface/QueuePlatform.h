#pragma once
// A front end for tests: keys and waits from a queue, a clock that moves only by those waits.
// pollKey returns the next key, or advances the clock by a queued wait and returns nullopt (so a
// due timer is serviced); waitKey passes queued waits by. When the queue is empty and the program
// asks for a key, the run ends (ProgramEnd{0}).

#include <deque>
#include <string_view>

#include "surface/Platform.h"

namespace skyhop {

class QueuePlatform : public Platform {
public:
    QueuePlatform();  // clock at 06-21-2026 12:00:00

    void pushKey(Key key) { queue_.push_back({key, 0}); }
    void pushWait(double seconds) { queue_.push_back({{}, seconds}); }
    void pushText(std::string_view text);  // one Char key per byte
    void pushLine(std::string_view text);  // pushText, then Enter
    void setClock(const LocalTime& t) { now_ = t; }
    void advance(double seconds);  // moves the clock (and its date and time fields)
    std::size_t pending() const { return queue_.size(); }
    int polls = 0;  // how often pollKey was asked

    std::optional<Key> pollKey(const Screen& screen) override;
    Key waitKey(const Screen& screen) override;
    LocalTime now() override { return now_; }
    void shortPause(const Screen&) override {}

private:
    struct Item {
        Key key;
        double waitSeconds;  // > 0: a wait, not a key
    };
    std::deque<Item> queue_;
    LocalTime now_;
};

}  // namespace skyhop
