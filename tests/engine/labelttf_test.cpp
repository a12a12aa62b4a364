/*
 * Checks when a LabelTTF measures its text and when it makes a new texture. Size and texture
 * follow the text, font and layout, while colour, opacity and transform leave the texture alone. A
 * change of renderer also calls for a new texture, made once at the next drawn frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/headless/harness.h"
#include "engine/render/null/nullrenderer.h"
#include "engine/resource/texture.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/scene.h"
#include "recordingrenderer.h"

namespace engine {
namespace {

TEST(LabelTTFTest, ContentSizeComesFromTheRenderersMeasure) {
  HeadlessHarness harness;
  LabelTTF* label = LabelTTF::create("abc", "font/a.ttf", 20);
  TextDefinition definition;
  definition.text = "abc";
  definition.font_path = "font/a.ttf";
  definition.font_size = 20;
  EXPECT_EQ(label->content_size(), NullRenderer::TextSize(definition));
  EXPECT_GT(label->content_size().width, 0);
  EXPECT_EQ(label->anchor_point(), Point(0.5f, 0.5f));

  label->set_dimensions(Size(200, 50));
  // Dimensions set on both axes take the place of the measured size.
  EXPECT_EQ(label->content_size(), Size(200, 50));
  label->set_string("");
  EXPECT_EQ(label->texture(), nullptr);
  // Empty text has no texture but keeps the box it was given. With the box gone too, the size
  // falls to zero.
  EXPECT_EQ(label->content_size(), Size(200, 50));
  label->set_dimensions(Size());
  EXPECT_EQ(label->content_size(), Size());
}

TEST(LabelTTFTest, TextureIsRemadeOnlyWhenTheTextOrItsLayoutChanges) {
  HeadlessHarness harness;
  struct Case {
    const char* name;
    std::function<void(LabelTTF*)> change;
    bool remade;
  } cases[] = {
      {"same text", [](LabelTTF* l) { l->set_string("12"); }, false},
      {"colour", [](LabelTTF* l) { l->set_color(Color3B(1, 2, 3)); }, false},
      {"opacity", [](LabelTTF* l) { l->set_opacity(9); }, false},
      {"position and scale",
       [](LabelTTF* l) {
         l->set_position(5, 5);
         l->set_scale(2);
       },
       false},
      {"same size", [](LabelTTF* l) { l->set_font_size(20); }, false},
      {"text", [](LabelTTF* l) { l->set_string("345"); }, true},
      {"font", [](LabelTTF* l) { l->set_font_name("font/b.ttf"); }, true},
      {"size", [](LabelTTF* l) { l->set_font_size(30); }, true},
      {"dimensions", [](LabelTTF* l) { l->set_dimensions(Size(90, 40)); }, true},
      {"alignment", [](LabelTTF* l) { l->set_horizontal_alignment(TextAlignment::kRight); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelTTF* label = LabelTTF::create("12", "font/a.ttf", 20);
    // Holding the old texture keeps its address in use, so a new one cannot land there and pass
    // for the same.
    RefPtr<Texture> before(label->texture());
    c.change(label);
    EXPECT_EQ(label->texture() != before.get(), c.remade);
  }
}

TEST(LabelTTFTest, AnotherRendererDrawsItsOwnTextureOnce) {
  HeadlessHarness harness;
  LabelTTF* label = LabelTTF::create("made before the window", "font/a.ttf", 20);
  RefPtr<Texture> first(label->texture());
  Scene* scene = Scene::create();
  scene->AddChild(label);
  harness.RunScene(scene);
  RecordingRenderer renderer;
  harness.set_renderer(&renderer);
  harness.Step();
  Texture* second = label->texture();
  EXPECT_NE(second, first.get());
  harness.Step();
  // The second frame must find the texture made in the first and not make another.
  EXPECT_EQ(label->texture(), second);
  ASSERT_EQ(renderer.quads.size(), 1u);
  // The renderer is a local declared after the harness and is destroyed before it, so it is
  // detached here.
  harness.set_renderer(nullptr);
}

}  // namespace
}  // namespace engine
