#pragma once

#include "OrderedBlocks.h"
#include "TextLines.h"

#include <functional>
#include <string>

namespace quenoro {

// The blocks in which result files' tables are made into text, shared by a run's files so that
// they take their room once.
OrderedBlocks resultBlocks();

// One result file, written from the start. Its long tables are made into text on several
// processors at once, a block of records at a time on each, and written in their order.
class ResultWriter {
public:
    ResultWriter(std::string path, OrderedBlocks& blocks);
    ~ResultWriter();
    ResultWriter(const ResultWriter&) = delete;
    ResultWriter& operator=(const ResultWriter&) = delete;

    // Lines that go before the next table.
    TextLines& lines() { return pending; }
    // Records 0 to count - 1, each `linesEach` lines long, made by `format` in any order on any
    // thread, and written in their order.
    using Format = std::function<void(TextLines& out, int record)>;
    void table(int count, int linesEach, const Format& format);
    void close();

private:
    void write(std::string_view text);
    void writePending();

    std::string path;
    int file = -1;
    TextLines pending;
    OrderedBlocks& blocks;
};

} // namespace quenoro
