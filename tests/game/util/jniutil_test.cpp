/*
 * Checks both directions of the bridge to Java on a machine without a Java VM. Outgoing commands
 * cannot be delivered and are read back from the log, which the fixture collects line by line.
 * Incoming commands are called directly, and their effect is read from the shared director.
 */
#include "util/jniutil/jniutil.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/platform/headless/harness.h"
#include "util/jniutil/analysisutil.h"

namespace {

class JniUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds `this`, so TearDown must remove it before the fixture is destroyed.
    engine::SetLogSink(
        [this](engine::LogPriority, const std::string& line) { lines_.push_back(line); });
  }
  void TearDown() override { engine::SetLogSink(nullptr); }

  engine::HeadlessHarness harness_;
  std::vector<std::string> lines_;
};

TEST_F(JniUtilTest, WithoutAJavaVmEachCommandIsLogged) {
  // The number is padded to four digits and joined to the text by a fixed separator: 17 becomes
  // "0017", and a missing text becomes "-".
  util::analysisutil::AnalysisUtil::Note(17, "witch 1 level 15");
  util::analysisutil::AnalysisUtil::Note(1);
  util::jniutil::CppCallJavaMethod(6, "i", "4");
  EXPECT_EQ(lines_,
            (std::vector<std::string>{
                "CppCallJavaMethod",
                "___CppCallJavaMethod 0 \"ss\" \"0017[[[[]]]]witch 1 level 15\" (no Java VM)",
                "CppCallJavaMethod", "___CppCallJavaMethod 0 \"ss\" \"0001[[[[]]]]-\" (no Java VM)",
                "CppCallJavaMethod", "___CppCallJavaMethod 6 \"i\" \"4\" (no Java VM)"}));
}

TEST_F(JniUtilTest, LifeCycleCommandsFromJava) {
  engine::Director* director = engine::Director::SharedInstance();
  util::jniutil::JavaCallCppNativeMethod(3, "");
  EXPECT_FALSE(director->animating());
  util::jniutil::JavaCallCppNativeMethod(4, "");
  EXPECT_TRUE(director->animating());
  EXPECT_TRUE(lines_.empty());

  // A number with no command behind it is logged once and leaves the director as it was.
  util::jniutil::JavaCallCppNativeMethod(9, "x");
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("function:Java_com_brix_jniutil_JNIUtil_JavaCallCppNativeMethod"),
            std::string::npos);
  EXPECT_TRUE(director->animating());
  EXPECT_FALSE(director->ended());

  // The end takes effect with the next frame, hence the step before the check.
  util::jniutil::JavaCallCppNativeMethod(5, "");
  harness_.Step();
  EXPECT_TRUE(director->ended());
}

}  // namespace
