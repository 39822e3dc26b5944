#pragma once
// The display, keyboard, clock and event surface that all of the logic draws on and reads from.
// It owns the Screen model and talks to a front end only through Platform.
//
// Coordinates:
// - text: rows 1 … 25, columns 1 … 80;
// - pixels: x 0 … 639 from the left, y 0 … 349 from the top;
// - world: after setWorldWindow(x1, y1, x2, y2), x1 falls on the viewport's left column, x2 on
//   its right column, y2 on its top row and y1 on its bottom row (y grows upward):
//   column = left + round((x − x1)·(right − left)/(x2 − x1)),
//   row    = top  + round((y2 − y)·(bottom − top)/(y2 − y1)),
//   in single precision, round to nearest with halves to even. Without a window, world
//   coordinates are pixel coordinates (rounded the same way). The viewport is the whole screen
//   when none is set.
// All drawing, filling and clearing of graphics is clipped to the viewport; every primitive clips
// first and returns early when nothing is visible. Text ignores the viewport.
//
// Events: every operation first services the events that are due (the timer; function-key events
// are raised only by pollKey). A handler runs with events held off, so it is never re-entered.
// During promptedInput no event is serviced; one that fell due is handled when the input ends.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "surface/ClippedLine.h"
#include "surface/Format.h"
#include "surface/Key.h"
#include "surface/PixelRect.h"
#include "surface/Platform.h"
#include "surface/PromptParse.h"
#include "surface/Screen.h"

namespace skyhop {

// The text rows a prompted input may write to, so that it keeps off a line below them (the
// soft-key line) and every retry stays readable.
struct PromptRows {
    int first = 0;         // 0: the row the prompt starts on
    int last = kTextRows;  // the reply stops at the end of this row
};

class Surface {
public:
    explicit Surface(Platform& platform);

    const Screen& screen() const { return screen_; }
    Platform& platform() { return platform_; }

    // ---- modes and clearing
    void setTextMode();      // the plain text screen: cleared, no viewport, no window
    void setGraphicsMode();  // the cleared 640 × 350 surface, no viewport, no world window
    bool graphicsMode() const { return screen_.graphicsMode; }
    void clearScreen();    // all pixels and cells to colour 0, cursor to row 1, column 1
    void clearViewport();  // only the viewport's pixels to 0; without a viewport as clearScreen

    // ---- text
    void setColour(int foreground);  // 0 … 15; on the text screen 16 … 31 blinks
    void setColour(int foreground, int background);
    int foreground() const { return fg_; }
    int background() const { return bg_; }
    void moveCursor(int row, int column);
    void setCursorVisible(bool visible);
    bool cursorVisible() const { return cursorVisible_; }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    // Prints from the cursor on, one cell per byte, wrapping after column 80. With lineBreak the
    // cursor ends at column 1 of the next row; a line break on row 25 keeps the cursor on row 25.
    void print(std::string_view text, bool lineBreak = false);
    // With cells only, text sets the cells (character and colours) and leaves the pixels alone:
    // for the command-line predictions, which read the text grid and show no picture.
    void setTextCellsOnly(bool cellsOnly) { textCellsOnly_ = cellsOnly; }
    // While set (not null), lines and viewport borders are appended to *lines instead of drawn:
    // for a caller that needs to know which pixels a drawing sets, not a screen holding them.
    void recordLinesInto(std::vector<PixelLine>* lines) { lineRecord_ = lines; }
    void printLine(std::string_view text = "") { print(text, true); }
    void printFormatted(std::string_view format, std::initializer_list<FormatValue> values,
                        bool lineBreak = false);

    // ---- graphics
    // Pixel rectangle (x1, y1)-(x2, y2), corners in either order, becomes the viewport; with a
    // border colour, a rectangle one pixel outside it is drawn (clipped to the screen).
    void setViewport(int x1, int y1, int x2, int y2, std::optional<int> borderColour = {});
    void clearViewportSetting();  // back to the whole screen
    void setWorldWindow(float x1, float y1, float x2, float y2);
    void clearWorldWindow();
    int toPixelX(float x) const;  // the mapping above, saturated to ±10^6
    int toPixelY(float y) const;
    PixelRect viewport() const { return {vx1_, vy1_, vx2_, vy2_}; }  // pixels, inclusive
    bool yUpWindow() const { return hasWindow_ && wy2_ > wy1_; }     // world y grows upward
    void drawLine(float x1, float y1, float x2, float y2, int colour);
    // From the last point drawn to (that point + (dx, dy)) in world units.
    void drawLineRelative(float dx, float dy, int colour);
    void drawBox(float x1, float y1, float x2, float y2, int colour);  // outline only
    // 4-connected fill from the seed: every pixel reachable without crossing the border colour
    // gets the fill colour; clipped to the viewport. A seed outside the viewport or on a pixel of
    // the border colour fills nothing.
    void floodFill(float x, float y, int fillColour, int borderColour);
    int readPixel(float x, float y);  // 0 outside the screen
    // Copies the pixel rectangle the two world points span into buffer: bytes 0–1 width, 2–3
    // height (little-endian), then each row as four plane blocks of ceil(width/8) bytes (plane 0
    // first, leftmost pixel in the most significant bit). With a world window whose y grows upward
    // the bottom row comes first. Returns the bytes used; a block that does not fit is cut to the
    // rows that fit.
    std::size_t captureBlock(float x1, float y1, float x2, float y2,
                             std::span<std::uint8_t> buffer);
    // Puts a captured block back with its lower-left corner (upper-left without a y-up window) at
    // the world point; each pixel becomes screen OR buffer. Clipped to the viewport; a header that
    // asks for more bytes than the buffer holds restores only the complete rows it holds.
    void restoreBlock(float x, float y, std::span<const std::uint8_t> buffer);

    // ---- keyboard
    std::optional<Key> pollKey();  // never waits or echoes; raises function-key events
    Key waitKey();                 // no echo; no function-key events

    // Prints prompt and "? ", lets the user edit one line (printable keys, Backspace; Enter ends),
    // then parses it. A wrong reply prints a line break, "Redo from start", a line break and the
    // prompt again; when that would pass rows.last, the rows first … last are blanked (as far
    // right as this input wrote) and the message and prompt start again on the first of them.
    // `accept`, when given, can refuse a reply that parsed, with the same message. The cursor
    // ends at column 1 of the next row.
    using AcceptReply = std::function<bool(const std::vector<InputValue>&)>;
    std::vector<InputValue> promptedInput(std::string_view prompt, std::span<const InputKind> kinds,
                                          const AcceptReply& accept = {}, PromptRows rows = {});
    float inputNumber(std::string_view prompt, const std::function<bool(float)>& accept = {},
                      PromptRows rows = {});
    int inputWholeNumber(std::string_view prompt, const std::function<bool(int)>& accept = {},
                         PromptRows rows = {});
    std::string inputText(std::string_view prompt,
                          const std::function<bool(const std::string&)>& accept = {},
                          PromptRows rows = {});

    // ---- events
    // Handler for F1 … F9 events; called with the key's number from pollKey while that key's
    // event is enabled (the key is returned by pollKey as well).
    void setFunctionKeyHandler(std::function<void(int)> handler);
    void enableFunctionKey(int n, bool enabled);  // n 1 … 9
    void enableFunctionKeys(bool enabled);        // all nine
    // Timer: interval 1 … 86 400 whole seconds (clamped); while enabled the handler falls due
    // every interval. Setting the interval restarts the period and keeps the enable switch.
    void setTimer(int intervalSeconds, std::function<void()> handler);
    void enableTimer(bool enabled);
    bool timerEnabled() const { return timerEnabled_; }
    // Holds every event off until the matching release (nestable); due events then run.
    void holdEvents();
    void releaseEvents();
    void serviceEvents();  // runs the handler of a due timer event, if any

    // ---- clock and pause
    std::string clockDate();   // "MM-DD-YYYY"
    std::string clockTime();   // "HH:MM:SS"
    LocalTime clockReading();  // the front end's reading, local or Greenwich time (utc)
    void shortPause();

private:
    // The state a timer handler may change and that the interrupted work expects back.
    struct InterruptedState {
        int row, column;
        bool cursorVisible;
        int fg, bg;
        bool blink;
        int vx1, vy1, vx2, vy2;
        bool hasViewport, hasWindow;
        float wx1, wy1, wx2, wy2, lastX, lastY;
    };
    InterruptedState saveState() const;
    void restoreState(const InterruptedState& state);
    void serviceDue();  // the cheap check at the start of every operation
    void syncCursor();
    std::string editLine(int lastCell);
    void printPrompt(std::string_view prompt);
    // Blanks columns 1 … columns of the rows; cursor to column 1 of the first.
    void blankRows(int firstRow, int lastRow, int columns);
    void putChar(char c);
    void drawGlyph(const TextCell& cell);  // the cell's pixels, at the cursor
    void lineBreak();
    void drawPixelLine(int x0, int y0, int x1, int y1, int colour);
    void plotLine(const PixelLine& line);  // drawn, or recorded while a record is set
    Key readKeyForInput();

    Platform& platform_;
    Screen screen_;
    int fg_ = 2, bg_ = 0;
    bool blink_ = false;
    int row_ = 1, column_ = 1;
    bool cursorVisible_ = true;
    bool textCellsOnly_ = false;
    std::vector<PixelLine>* lineRecord_ = nullptr;
    // viewport, inclusive pixel bounds
    int vx1_ = 0, vy1_ = 0, vx2_ = kScreenWidthPx - 1, vy2_ = kScreenHeightPx - 1;
    bool hasViewport_ = false;
    bool hasWindow_ = false;
    float wx1_ = 0, wy1_ = 0, wx2_ = 0, wy2_ = 0;
    float lastX_ = 0, lastY_ = 0;  // last world point drawn, for drawLineRelative
    std::function<void(int)> functionKeyHandler_;
    bool functionKeyEnabled_[10] = {};
    std::function<void()> timerHandler_;
    int timerInterval_ = 60;
    bool timerEnabled_ = false;
    double timerNextDue_ = 0;
    int holdDepth_ = 0;
};

}  // namespace skyhop
