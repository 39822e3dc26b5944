#pragma once
// A front end for tests: keys from a queue, a clock that moves only when told. When the queue is
// empty and the program asks for a key, the run ends (ProgramEnd{0}).

#include <deque>
#include <string_view>

#include "surface/Platform.h"

namespace skyhop {

class QueuePlatform : public Platform {
public:
    QueuePlatform();  // clock at 06-21-2026 12:00:00

    void pushKey(Key key) { keys_.push_back(key); }
    void pushText(std::string_view text);  // one Char key per byte
    void pushLine(std::string_view text);  // pushText, then Enter
    void setClock(const LocalTime& t) { now_ = t; }
    void advance(double seconds);          // moves the clock (and its date and time fields)
    std::size_t pendingKeys() const { return keys_.size(); }
    int polls = 0;  // how often pollKey was asked

    std::optional<Key> pollKey(const Screen& screen) override;
    Key waitKey(const Screen& screen) override;
    LocalTime now() override { return now_; }
    void shortPause(const Screen&) override {}

private:
    std::deque<Key> keys_;
    LocalTime now_;
};

}  // namespace skyhop
