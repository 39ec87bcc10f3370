#include "core/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

// Blocks mapped ahead and blocks mapped on demand are all whole, distinct
// and writable; those never taken go back with the supply.
TEST(BlockSupply, HandsOutWholeBlocksWhetherMappedAheadOrNot) {
  for (size_t ahead : {0, 3, 12}) {  // 12: more than the helper keeps ready
    BlockSupply supply;
    supply.expect(ahead);
    std::set<void*> seen;
    for (int i = 0; i < 5; ++i) {
      void* block = supply.take();
      ASSERT_NE(block, nullptr);
      EXPECT_TRUE(seen.insert(block).second) << ahead;
      std::memset(block, 0x5A, MEMORY_BLOCK_SIZE);
    }
    for (void* block : seen) BlockSupply::release(block);
  }
}

// Records carved across many blocks keep their contents, with blocks made
// ready ahead of them.
TEST(ModelMemory, RecordsSpanningManyBlocksKeepTheirBytes) {
  ModelMemory memory;
  const size_t record = 1000;
  const size_t count = 3 * MEMORY_BLOCK_SIZE / record;
  memory.expect(count * record);
  std::vector<unsigned char*> records;
  for (size_t i = 0; i < count; ++i) {
    auto* p = static_cast<unsigned char*>(memory.alloc(record));
    ASSERT_NE(p, nullptr);
    std::memset(p, int(i & 0xFF), record);
    records.push_back(p);
  }
  for (size_t i = 0; i < count; i += 97) {
    EXPECT_EQ(records[i][0], i & 0xFF);
    EXPECT_EQ(records[i][record - 1], i & 0xFF);
  }
  EXPECT_EQ(memory.in_use, count * record);
}

}  // namespace
