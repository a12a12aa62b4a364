// The nesting count the XML readers check before reading: it agrees with the reader on what the
// reader takes, whatever quotes, comments or declarations the text holds, and every reader
// refuses a deeply nested file by name instead of running out of stack.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/layout/layoutowner.h"
#include "engine/layout/layoutreader.h"
#include "engine/layout/nodeloaderlibrary.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/particleconfig.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/xmlnesting.h"
#include "tests/support/xmlreaderdepth.h"

namespace engine {
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(XmlNestingTest, AgreesWithTheReader) {
  const std::string texts[] = {
      "",
      "<a/>",
      "\xEF\xBB\xBF<a><b/><b><c/></b></a>",
      // Quotes and '<' belong to element names; only attribute values are quoted.
      "<xml\"><Value Val=\"x\"/><a><a></a></a></xml\">",
      "<a'b><c<d><e/></c<d></a'b>",
      "<a x=\"<b><b>\" y='\"<c>'><d/></a>",
      "<a x = \"1\"\t y\n=\n'2'><b/></a>",
      // End tags close the innermost element whatever their name.
      "<a><b></x><c/></y>",
      // Comments, sections, declarations and instructions hold no elements.
      "<?xml version=\"1.0\"?><a><!-- <b><b> --><![CDATA[<c><c>]]><d/></a>",
      "<!DOCTYPE a [<!ELEMENT a [<b>]>]><a><?pi <b> ?><!other <b>><c/></a>",
      "<?XmL <b>?><a>text &lt;b&gt; &#x3c; <b>more</b></a>",
      // Refused texts and where the reader stops in them.
      "<a>",
      "<a><b>",
      "<a x=\"1><b><c/></b></a>",
      "<a x><b/></a>",
      "</a><b/>",
      "text<a/>",
      "<a><!-- <b>",
      "<a/><b><c",
      "<a><b x='1'/ ></a>",
      "<a>&#12x;<b/></a>",
      "<!DOCTYPE a [[]>",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const int depth = testsupport::XmlReaderDepth(text);
    if (depth >= 0) {
      EXPECT_EQ(XmlNesting(text.c_str()), depth);
    }
  }
  // A refused text counts at least as deep as the reader went before it stopped.
  EXPECT_EQ(XmlNesting("<a><b><c>"), 3);
  EXPECT_EQ(XmlNesting("<a><b x=\"1\"/><c x"), 2);
}

TEST(XmlNestingTest, DeepTextsAreSeenWhateverHidesTheirStart) {
  const std::string deep = Repeat("<a>", 100000) + Repeat("</a>", 100000);
  for (const std::string& head : {std::string(), std::string("<xml\"><Value Val=\"x\"/>"),
                                  std::string("<a b='\"'>"), std::string("<!-- \" --><a>")}) {
    SCOPED_TRACE(head);
    EXPECT_EQ(XmlNesting((head + deep).c_str()), kMaxXmlNesting + 1);
  }
  EXPECT_EQ(XmlNesting((Repeat("<a>", 64) + Repeat("</a>", 64)).c_str()), 64);
}

class DeepFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogSink([this](LogPriority, const std::string& line) { log_ += line + "\n"; });
  }
  void TearDown() override { SetLogSink(nullptr); }

  // A text of the given root whose first child nests `levels` deep.
  static std::string Nested(const std::string& root, const std::string& open,
                            const std::string& close, int levels) {
    return root + Repeat(open, levels) + Repeat(close, levels) + "</" +
           root.substr(1, root.find_first_of(" >") - 1) + ">";
  }

  HeadlessHarness harness_;
  std::string log_;
};

TEST_F(DeepFileTest, EveryReaderRefusesDeepNestingByName) {
  const char kFault[] = "nests elements deeper than 64 levels";
  EXPECT_FALSE(SpriteFrameCache::SharedInstance()->AddSpriteFramesWithString(
      "deep.plist", Nested("<framelist texture=\"x.png\">", "<frame>", "</frame>", 4000)));
  EXPECT_NE(log_.find(std::string("SpriteFrameCache: deep.plist ") + kFault), std::string::npos)
      << log_;

  log_.clear();
  ParticleConfig config;
  EXPECT_FALSE(ParticleConfig::ReadFromString(
      Nested("<particles texture=\"x.png\">", "<p>", "</p>", 4000), &config));
  EXPECT_NE(log_.find(std::string("ParticleConfig: a particle file ") + kFault), std::string::npos)
      << log_;

  log_.clear();
  auto library = NodeLoaderLibrary::CreateWithDefaults();
  LayoutOwner owner;
  LayoutReader reader(library.get());
  EXPECT_EQ(reader.ReadNodeGraphFromString(
                Nested("<layout>", "<node class=\"Node\">", "</node>", 4000), &owner),
            nullptr);
  EXPECT_NE(log_.find(std::string("layout (text): ") + kFault), std::string::npos) << log_;
  // A tree as deep as the limit is still read.
  Node* root = reader.ReadNodeGraphFromString(
      Nested("<layout>", "<node class=\"Node\">", "</node>", kMaxXmlNesting - 1), &owner);
  ASSERT_NE(root, nullptr);
  int depth = 1;
  for (Node* n = root; !n->children().empty(); n = n->children().front()) ++depth;
  EXPECT_EQ(depth, kMaxXmlNesting - 1);
}

}  // namespace
}  // namespace engine
