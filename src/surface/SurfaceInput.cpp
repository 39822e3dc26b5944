// Surface: prompted line input.

#include <algorithm>

#include "surface/HoldScope.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr int kMaxReplyBytes = 255;
constexpr int kCells = kTextRows * kTextColumns;

}  // namespace

std::vector<InputValue> Surface::promptedInput(
    std::string_view prompt, std::span<const InputKind> kinds,
    const std::function<bool(const std::vector<InputValue>&)>& accept) {
    serviceDue();
    std::vector<InputValue> values;
    {
        // Events that fall due while the user types wait for the end of the input.
        HoldScope hold(holdDepth_);
        for (;;) {
            for (char c : prompt) putChar(c);
            putChar('?');
            putChar(' ');
            const std::string line = editLine();
            std::optional<std::vector<InputValue>> parsed = parseInputReply(line, kinds);
            if (parsed && (!accept || accept(*parsed))) {
                values = std::move(*parsed);
                break;
            }
            for (char c : std::string_view("Redo from start")) putChar(c);
            lineBreak();
        }
    }
    serviceDue();
    return values;
}

// Edits one reply from the cursor on; Enter leaves the cursor at column 1 of the row below the
// last cell written.
std::string Surface::editLine() {
    const int start = (row_ - 1) * kTextColumns + (column_ - 1);
    const int limit = std::min(kMaxReplyBytes, kCells - start);
    std::string line;
    auto moveTo = [this](int cellIndex) {
        cellIndex = std::clamp(cellIndex, 0, kCells - 1);
        row_ = cellIndex / kTextColumns + 1;
        column_ = cellIndex % kTextColumns + 1;
        syncCursor();
    };
    screen_.cursorShown = true;
    for (;;) {
        moveTo(start + static_cast<int>(line.size()));
        const Key key = readKeyForInput();
        if (key.code == KeyCode::Enter) break;
        if (key.code == KeyCode::Backspace) {
            if (line.empty()) continue;
            line.pop_back();
            moveTo(start + static_cast<int>(line.size()));
            putChar(' ');
        } else if (key.code == KeyCode::Char && key.ch >= 32 && key.ch <= 126 &&
                   static_cast<int>(line.size()) < limit) {
            putChar(key.ch);
            line += key.ch;
        }
    }
    screen_.cursorShown = false;
    const int lastRow = std::max(start + static_cast<int>(line.size()) - 1, 0) / kTextColumns + 1;
    row_ = std::min(lastRow + 1, kTextRows);
    column_ = 1;
    syncCursor();
    return line;
}

float Surface::inputNumber(std::string_view prompt) {
    const InputKind kinds[] = {InputKind::Number};
    return std::get<float>(promptedInput(prompt, kinds).front());
}

int Surface::inputWholeNumber(std::string_view prompt, const std::function<bool(int)>& accept) {
    const InputKind kinds[] = {InputKind::WholeNumber};
    auto acceptValues = [&accept](const std::vector<InputValue>& values) {
        return !accept || accept(static_cast<int>(std::get<float>(values.front())));
    };
    return static_cast<int>(std::get<float>(promptedInput(prompt, kinds, acceptValues).front()));
}

std::string Surface::inputText(std::string_view prompt) {
    const InputKind kinds[] = {InputKind::Text};
    return std::get<std::string>(promptedInput(prompt, kinds).front());
}

}  // namespace skyhop
