// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the password scrambler: the key depends on both inputs, scrambling changes the block
// and the server's side undoes it in either byte order, also for a last short block.
#include "Sand/PasswordScrambler.h"

#include "NucleusSimScrambler.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace sand;

TEST(PasswordScramblerTest, KeyDependsOnSessionBytesAndIdentifier)
{
    const unsigned char bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    unsigned char other[16] = {1, 2, 3, 9, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const int32_t key = buildScrambleKey(bytes, "PROD", false);
    EXPECT_EQ(key & ~0x7FFFFF8, 0) << "27 bits, the low three clear";
    EXPECT_NE(key, buildScrambleKey(other, "PROD", false));
    EXPECT_NE(key, buildScrambleKey(bytes, "TEST", false));
    std::array<uint8_t, 16> simBytes{};
    std::copy(bytes, bytes + 16, simBytes.begin());
    EXPECT_EQ(key, nucleus_sim::ScrambleKey(simBytes, "PROD", false));
    EXPECT_EQ(buildScrambleKey(bytes, "PROD", true), nucleus_sim::ScrambleKey(simBytes, "PROD", true));
}

TEST(PasswordScramblerTest, ServerUndoesTheScramblingInBothByteOrders)
{
    for (bool big : {false, true})
    {
        unsigned char block[kPasswordBlockSize];
        buildPasswordBlock(block, "s3cret");
        const std::string clear(reinterpret_cast<char*>(block), sizeof block);
        scrambleBlock(block, sizeof block, 0x1234568, big);
        const std::string scrambled(reinterpret_cast<char*>(block), sizeof block);
        EXPECT_NE(scrambled, clear);
        EXPECT_EQ(nucleus_sim::Unscramble(scrambled, 0x1234568, big), clear) << big;
    }
    unsigned char shortBlock[16] = {'a', 'b', 'c'};
    scrambleBlock(shortBlock, 3, 77, false);
    EXPECT_NE(std::string(reinterpret_cast<char*>(shortBlock), 3), "abc");
}

TEST(PasswordScramblerTest, LongPasswordFillsTheBlockWithoutTerminator)
{
    const std::string password(130, 'x');
    unsigned char block[kPasswordBlockSize];
    buildPasswordBlock(block, password.c_str());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block), sizeof block), std::string(128, 'x'));
}
