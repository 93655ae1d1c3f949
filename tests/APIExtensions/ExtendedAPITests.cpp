#include <gtest/gtest.h>

#include "APIExtensions/ExtendedAPI.h"

TEST(ExtendedAPI, IsNilOrEmpty) {
    EXPECT_TRUE(ExtendedAPI::isNilOrEmpty(OptionalText()));
    EXPECT_TRUE(ExtendedAPI::isNilOrEmpty(Text()));
    EXPECT_TRUE(ExtendedAPI::isNilOrEmpty(Text(u"(null)")));
    EXPECT_FALSE(ExtendedAPI::isNilOrEmpty(Text(u" ")));
    EXPECT_FALSE(ExtendedAPI::isNilOrEmpty(Text(u"(NULL)")));
}
