#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <utility>
#include <vector>

namespace dornave::files {

// Hands the items the calling thread fills, a block at a time and in order, to a handler on a
// second thread: rows read from the engine on one core, rendered and written on the other. While
// one block is handled the next is filled; items keep their storage from block to block. The
// handler stops the handing over by returning false; its exception reaches the calling thread.
template <class Item> class BlockPipeline {
public:
    using Handler = std::function<bool(Item& item)>;
    // Called on the calling thread with the number of items handled so far, after each block that
    // was handled to its end.
    using BlockDone = std::function<void(std::size_t handled)>;

    BlockPipeline(std::size_t blockSize, Handler handle, BlockDone blockDone)
        : blockSize_(blockSize), handle_(std::move(handle)), blockDone_(std::move(blockDone)) {}
    ~BlockPipeline() {
        if (pending_.valid())
            pending_.wait();
    }
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // The item to fill next.
    Item& next() {
        if (filling_.size() <= filled_)
            filling_.emplace_back();
        return filling_[filled_];
    }
    // Adds the item filled; a full block is handed over. False once the handler has stopped.
    bool push() {
        if (++filled_ == blockSize_)
            handOver();
        return !stopped_;
    }
    // Hands over the last block and waits until every item is handled; false when the handler
    // stopped.
    bool finish() {
        if (filled_ > 0)
            handOver();
        collect();
        return !stopped_;
    }

private:
    void handOver() {
        collect();
        const std::size_t count = std::exchange(filled_, 0);
        if (stopped_)
            return;
        std::swap(filling_, handling_);
        pendingCount_ = count;
        pending_ = std::async(std::launch::async, [this, count] {
            for (std::size_t i = 0; i < count; ++i)
                if (!handle_(handling_[i]))
                    return false;
            return true;
        });
    }

    // Waits for the block being handled.
    void collect() {
        if (!pending_.valid())
            return;
        if (!pending_.get()) {
            stopped_ = true;
            return;
        }
        handled_ += pendingCount_;
        blockDone_(handled_);
    }

    std::size_t blockSize_;
    Handler handle_;
    BlockDone blockDone_;
    std::vector<Item> filling_;
    std::vector<Item> handling_;
    std::size_t filled_ = 0;
    std::size_t pendingCount_ = 0;
    std::size_t handled_ = 0;
    bool stopped_ = false;
    std::future<bool> pending_; // last: waited for before the blocks it reads go
};

} // namespace dornave::files
