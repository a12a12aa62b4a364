// The one creation helper: a good init hands the object to the autorelease pool, a failed one
// frees it at once and gives null.
#include "engine/base/create.h"

#include <gtest/gtest.h>

#include "engine/base/autoreleasepool.h"
#include "engine/base/ref.h"

namespace engine {
namespace {

int g_alive = 0;

class Counted : public Ref {
 public:
  static Counted* create(bool works) { return InitAndAutorelease(new Counted(), works); }
  static Counted* CreateNamed(bool works) {
    return InitAndAutoreleaseWith(new Counted(), [&](Counted* c) { return c->InitNamed(works); });
  }
  ~Counted() override { --g_alive; }
  bool init(bool works) { return works; }

 private:
  Counted() { ++g_alive; }
  bool InitNamed(bool works) { return works; }
};

TEST(CreateTest, AFailedInitFreesTheObjectAndAGoodOneLivesUntilThePoolDrains) {
  for (auto create : {&Counted::create, &Counted::CreateNamed}) {
    g_alive = 0;
    EXPECT_EQ(create(false), nullptr);
    EXPECT_EQ(g_alive, 0);
    Counted* made = create(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->reference_count(), 1u);
    EXPECT_EQ(g_alive, 1);
    AutoreleasePool::SharedInstance()->Drain();
    EXPECT_EQ(g_alive, 0);
  }
}

}  // namespace
}  // namespace engine
