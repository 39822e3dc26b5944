#pragma once
// The menu loop: function-key events only while it polls; the last function key chooses the
// action and any other key repeats it.

namespace skyhop {

struct Program;

// Enables F1 … F9, polls until a key, disables them and carries out the action of
// program.lastFunctionKey (0 as 1). Ends only by F9 (ProgramEnd{0}) or a failure.
[[noreturn]] void runMenuLoop(Program& program);

// The action for program.lastFunctionKey, as one pass of the menu loop makes it.
void dispatchMenuAction(Program& program);

}  // namespace skyhop
