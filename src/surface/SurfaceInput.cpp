// Surface: prompted line input.

#include <algorithm>

#include "surface/HoldScope.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr int kMaxReplyBytes = 255;
constexpr std::string_view kRedo = "Redo from start";

// The cell index of a row and column, counted from 0 at row 1, column 1.
int cellIndex(int row, int column) {
    return (row - 1) * kTextColumns + (column - 1);
}

}  // namespace

void Surface::printPrompt(std::string_view prompt) {
    for (char c : prompt) putChar(c);
    putChar('?');
    putChar(' ');
}

void Surface::blankRows(int firstRow, int lastRow, int columns) {
    const std::string blanks(static_cast<std::size_t>(columns), ' ');
    for (int r = firstRow; r <= lastRow; ++r) {
        row_ = r;
        column_ = 1;
        for (char c : blanks) putChar(c);
    }
    row_ = firstRow;
    column_ = 1;
    syncCursor();
}

std::vector<InputValue> Surface::promptedInput(std::string_view prompt,
                                               std::span<const InputKind> kinds,
                                               const AcceptReply& accept, PromptRows rows) {
    serviceDue();
    const int lastRow = std::clamp(rows.last, 1, kTextRows);
    // The rows a fresh prompt takes from column 1, with room for the first byte of a reply.
    const int promptRows = (static_cast<int>(prompt.size()) + 2) / kTextColumns + 1;
    // A retry starts again here, with room for "Redo from start" and the prompt below it.
    const int firstRow =
        std::clamp(rows.first > 0 ? rows.first : row_, 1, std::max(lastRow - promptRows, 1));
    int widestColumn = static_cast<int>(kRedo.size());  // as far right as this input writes
    std::vector<InputValue> values;
    {
        // Events that fall due while the user types wait for the end of the input.
        HoldScope hold(holdDepth_);
        for (;;) {
            const int promptStart = cellIndex(row_, column_);
            printPrompt(prompt);
            const int replyStart = cellIndex(row_, column_);
            const std::string line = editLine(cellIndex(lastRow, kTextColumns));
            const int lastWritten =
                std::max(replyStart + static_cast<int>(line.size()) - 1, replyStart - 1);
            widestColumn =
                std::max(widestColumn, lastWritten / kTextColumns > promptStart / kTextColumns
                                           ? kTextColumns
                                           : lastWritten % kTextColumns + 1);
            std::optional<std::vector<InputValue>> parsed = parseInputReply(line, kinds);
            if (parsed && (!accept || accept(*parsed))) {
                values = std::move(*parsed);
                break;
            }
            const int rowBelowReply = lastWritten / kTextColumns + 2;
            if (rowBelowReply + promptRows > lastRow) {
                blankRows(firstRow, lastRow, widestColumn);
            }
            for (char c : kRedo) putChar(c);
            lineBreak();
        }
    }
    serviceDue();
    return values;
}

// Edits one reply from the cursor on, at most up to the cell lastCell; Enter leaves the cursor at
// column 1 of the row below the last cell written.
std::string Surface::editLine(int lastCell) {
    const int start = cellIndex(row_, column_);
    const int limit = std::clamp(lastCell + 1 - start, 0, kMaxReplyBytes);
    std::string line;
    auto moveTo = [this, lastCell](int cell) {
        cell = std::clamp(cell, 0, lastCell);
        row_ = cell / kTextColumns + 1;
        column_ = cell % kTextColumns + 1;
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

float Surface::inputNumber(std::string_view prompt, const std::function<bool(float)>& accept,
                           PromptRows rows) {
    const InputKind kinds[] = {InputKind::Number};
    auto acceptValues = [&accept](const std::vector<InputValue>& values) {
        return !accept || accept(std::get<float>(values.front()));
    };
    return std::get<float>(promptedInput(prompt, kinds, acceptValues, rows).front());
}

int Surface::inputWholeNumber(std::string_view prompt, const std::function<bool(int)>& accept,
                              PromptRows rows) {
    const InputKind kinds[] = {InputKind::WholeNumber};
    auto acceptValues = [&accept](const std::vector<InputValue>& values) {
        return !accept || accept(static_cast<int>(std::get<float>(values.front())));
    };
    return static_cast<int>(
        std::get<float>(promptedInput(prompt, kinds, acceptValues, rows).front()));
}

std::string Surface::inputText(std::string_view prompt,
                               const std::function<bool(const std::string&)>& accept,
                               PromptRows rows) {
    const InputKind kinds[] = {InputKind::Text};
    auto acceptValues = [&accept](const std::vector<InputValue>& values) {
        return !accept || accept(std::get<std::string>(values.front()));
    };
    return std::get<std::string>(promptedInput(prompt, kinds, acceptValues, rows).front());
}

}  // namespace skyhop
