/*
 * Blocks are made into a ring of slots, twice as many as threads, and given to `take` in block
 * order. Each worker claims the next block number under the mutex and waits until its slot is
 * free. It makes the block without the lock, then marks it made under the lock and, unless another
 * thread is already taking, hands out every made block in order. After a failure, blocks are still
 * passed over and their slots freed, so that waiting workers wake and finish.
 */
#include "OrderedBlocks.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace quenoro {

namespace {

// Made blocks that may wait for their turn, per thread.
constexpr int slotsPerThread = 2;

} // namespace

OrderedBlocks::OrderedBlocks(int threads, std::size_t blockSize)
    : threads(std::max(1, threads)), blockSize(blockSize),
      slots(static_cast<std::size_t>(this->threads) * slotsPerThread) {}

void OrderedBlocks::run(int count, const Make& make, const Take& take) {
    const int slotCount = static_cast<int>(slots.size());
    std::mutex state;
    std::condition_variable slotFreed;
    int handedOut = 0;
    int taken = 0; // blocks given to `take`, or passed over after a failure
    bool taking = false;
    std::exception_ptr failure;

    // Gives `take` every made block from the next one on, while no other thread is doing so.
    const auto takeMade = [&](std::unique_lock<std::mutex>& lock) {
        // Only one thread calls `take` at a time. A worker that finishes while another is taking
        // just leaves its block marked made, and the taker's loop, which rechecks under the lock,
        // picks it up.
        if (taking)
            return;
        taking = true;
        for (Slot* slot; (slot = &slots[taken % slotCount])->made;) {
            if (!failure)
                failure = slot->failure;
            if (!failure) {
                // The lock is released around `take` so that other workers can claim and make
                // blocks meanwhile.
                lock.unlock();
                std::exception_ptr takeFailure;
                try {
                    take(slot->text.text());
                } catch (...) {
                    takeFailure = std::current_exception();
                }
                lock.lock();
                failure = takeFailure;
            }
            slot->made = false;
            ++taken;
            slotFreed.notify_all();
        }
        taking = false;
    };
    const auto work = [&] {
        std::unique_lock lock(state);
        while (handedOut < count) {
            const int block = handedOut++;
            // The slot is still in use until the block slotCount places before this one has been
            // taken: with 4 slots, block 6 waits until `taken` reaches 3.
            slotFreed.wait(lock, [&] { return block - taken < slotCount; });
            Slot& slot = slots[block % slotCount];
            lock.unlock();
            slot.failure = nullptr;
            try {
                slot.text.clear();
                slot.text.reserve(blockSize);
                make(block, slot.text);
            } catch (...) {
                slot.failure = std::current_exception();
            }
            lock.lock();
            slot.made = true;
            takeMade(lock);
        }
    };

    {
        // The jthreads join when this scope ends, so `failure` is read below only after every
        // worker is done.
        std::vector<std::jthread> helpers;
        try {
            // Starts at 1 because the calling thread works too; there are never more workers than
            // blocks.
            for (int i = 1; i < std::min(threads, count); ++i)
                helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // fewer threads do the same work
        }
        work();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace quenoro
