#pragma once
// The script front end: keys, clock settings, waits and screen dumps from a parsed script.
//
// Keys are queued in script order. Every other command is carried out when the program next asks
// for a key (pollKey or waitKey) after all keys before it were consumed, so a dump shows the
// screen as a user would see it at that point. The clock starts at the script's first `clock`
// value, the home's local clock time (otherwise at the machine's Greenwich time), each `clock` sets
// it again at its place, and only `wait` moves it:
// - pollKey: a wait advances the clock and returns nullopt, so the surface services a timer
//   that fell due;
// - waitKey: a wait advances the clock and goes on to the next command.
// When the script is used up and a key is asked for, the run ends: ProgramEnd{0}.

#include <cstddef>
#include <deque>
#include <vector>

#include "frontend/ScriptCommand.h"
#include "frontend/SteppedClock.h"
#include "surface/Platform.h"

namespace skyhop {

class ScriptPlatform : public Platform {
public:
    // fallbackStart: the clock's start when the script sets none (the machine's Greenwich time).
    ScriptPlatform(std::vector<ScriptCommand> commands, const LocalTime& fallbackStart);

    std::optional<Key> pollKey(const Screen& screen) override;
    Key waitKey(const Screen& screen) override;
    LocalTime now() override { return clock_.now(); }
    void shortPause(const Screen&) override {}

    std::size_t pending() const { return commands_.size(); }

private:
    // Carries out the commands before the next key or wait; ProgramEnd{0} when none is left.
    void runUpToKeyOrWait(const Screen& screen);

    std::deque<ScriptCommand> commands_;
    SteppedClock clock_;
};

}  // namespace skyhop
