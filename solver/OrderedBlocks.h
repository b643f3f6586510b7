#pragma once

#include "TextLines.h"

#include <exception>
#include <functional>
#include <string_view>
#include <vector>

namespace quenoro {

// Blocks of text made on several threads at once and handed out in their order. A thread that
// has made a block goes on to the next one at once: a few blocks wait, made, for those before
// them, so that a thread that the machine holds back for a moment does not hold back the
// others. The threads wait asleep: on a busy machine, one spinning for its turn would hold the
// processor that the one it waits for needs.
class OrderedBlocks {
public:
    // `blockSize`: the characters a block is expected to take, a guess that saves growing. The
    // room for a block is taken when a block first needs it.
    OrderedBlocks(int threads, std::size_t blockSize);

    using Make = std::function<void(int block, TextLines& text)>;
    using Take = std::function<void(std::string_view text)>;
    // Makes blocks 0 to count - 1 and hands them to `take` in order, one at a time. The first
    // exception, in the order of the blocks, is thrown once the threads are done; no block after
    // it is taken.
    void run(int count, const Make& make, const Take& take);

private:
    struct Slot {
        TextLines text; // kept from one run to the next
        bool made = false;
        std::exception_ptr failure;
    };
    int threads;
    std::size_t blockSize;
    std::vector<Slot> slots;
};

} // namespace quenoro
