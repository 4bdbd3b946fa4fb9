/*
 * Feeds a digest piece by piece, an empty piece included, and reads it midway to show that reading
 * does not end it.
 */
#include "engine/content/Md5.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Md5Test, PiecesGiveTheDigestOfTheWhole) {
    Md5Stream digest;
    EXPECT_EQ(digest.Text(), "d41d8cd98f00b204e9800998ecf8427e");
    for (const char* piece : {"a", "", "bc"}) digest.Add(piece);
    EXPECT_EQ(digest.Text(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5("abc"), digest.Text());
}
