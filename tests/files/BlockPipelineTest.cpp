/*
 * Runs numbered items through a BlockPipeline and records what its two callbacks receive. The
 * tests cover a full run, a refusal by the handler and an exception thrown in it; in each,
 * finish() follows the feeding.
 */
#include "files/BlockPipeline.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using dornave::files::BlockPipeline;

namespace {

// Feeds 0, 1, 2, … until the pipeline stops or `count` items are in; the items fed.
int Feed(BlockPipeline<int>& pipeline, int count) {
    int fed = 0;
    while (fed < count) {
        // Counted before the push, so an item whose push reports a stop is still included in the
        // result.
        pipeline.next() = fed++;
        if (!pipeline.push())
            break;
    }
    return fed;
}

} // namespace

TEST(BlockPipeline, HandlesEveryItemInOrderAndCountsWholeBlocks) {
    for (const int count : {0, 1, 3, 4, 10}) {
        // Declared before the pipeline, whose callbacks hold references to both vectors, so they
        // outlive it.
        std::vector<int> handled;
        std::vector<std::size_t> done;
        BlockPipeline<int> pipeline(
            3,
            [&](int& item) {
                handled.push_back(item);
                return true;
            },
            [&](std::size_t n) { done.push_back(n); });
        Feed(pipeline, count);
        EXPECT_TRUE(pipeline.finish());
        std::vector<int> expected(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            expected[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(handled, expected) << count;
        std::vector<std::size_t> blocks;
        // The callback receives running totals, not block sizes: 10 items in blocks of 3 give 3,
        // 6, 9, 10. Stopping below `count` keeps a full last block from being listed twice, so 3
        // items give just 3.
        for (std::size_t n = 3; n < static_cast<std::size_t>(count); n += 3)
            blocks.push_back(n);
        if (count > 0)
            blocks.push_back(static_cast<std::size_t>(count));
        EXPECT_EQ(done, blocks) << count;
    }
}

// A refusal ends the handing over: nothing after it is handled, its block is not counted, and
// the feeding learns of it within a block or two.
TEST(BlockPipeline, ARefusalStopsTheItemsAfterIt) {
    std::vector<int> handled;
    std::vector<std::size_t> done;
    BlockPipeline<int> pipeline(
        4,
        [&](int& item) {
            handled.push_back(item);
            return item != 5;
        },
        [&](std::size_t n) { done.push_back(n); });
    // Item 5 lies in the second block of four; 12 allows one more block to be fed before the stop
    // is noticed.
    EXPECT_LE(Feed(pipeline, 1000), 12);
    EXPECT_FALSE(pipeline.finish());
    EXPECT_EQ(handled, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(done, std::vector<std::size_t>{4});
}

TEST(BlockPipeline, TheHandlersExceptionReachesTheFeedingThread) {
    BlockPipeline<int> pipeline(
        2, [](int& item) { return item < 3 || (throw std::runtime_error("hiba"), false); },
        [](std::size_t) {});
    // The exception may come out of a push or only out of finish(), so both stand inside the
    // check.
    EXPECT_THROW(
        {
            Feed(pipeline, 100);
            pipeline.finish();
        },
        std::runtime_error);
}
