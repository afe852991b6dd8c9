// The main of every test program: each case starts from the platform as a
// freshly started program finds it, so the cases pass alike as separate
// processes and all in one.
#include <gtest/gtest.h>

#include "platform/testing.h"

namespace {

class FreshPlatform : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { platform::testing::ResetPlatform(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshPlatform);
    return RUN_ALL_TESTS();
}
