#pragma once

#include <vector>

#include "engine/action/percentagetarget.h"
#include "engine/render/vertex.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite;

// Shows part of a sprite's picture by a percentage (0..100), for gauges and bars.
//
// Radial: a sector around the midpoint, sweeping clockwise from straight up (counter-clockwise
// when reversed). Bar: a rectangle around the midpoint whose extent along each axis grows with
// the percentage by that axis's change rate (rate 0: always full along the axis, 1: from nothing
// to full); the rectangle is pushed back inside the picture when it would stick out, so a
// midpoint at an edge grows from that edge. A reversed bar mirrors its midpoint. Midpoint and
// rates are fractions of the picture (0..1, origin lower-left).
//
// The picture is drawn with the sprite's frame, flips, colour and opacity; the timer's own
// opacity and colour do not change it. ProgressTo drives the percentage. Anchored at its centre,
// as large as the sprite.
class ProgressTimer : public Node, public PercentageTarget {
 public:
  enum class Type { kRadial, kBar };

  static ProgressTimer* create(Sprite* sprite);
  ~ProgressTimer() override;
  bool InitWithSprite(Sprite* sprite);

  Sprite* sprite() const { return sprite_; }
  void set_sprite(Sprite* sprite);
  Type type() const { return type_; }
  void set_type(Type type);
  float percentage() const override { return percentage_; }
  // Clamped to 0..100.
  void set_percentage(float percentage) override;
  const Point& midpoint() const { return midpoint_; }
  void set_midpoint(const Point& midpoint);
  const Point& bar_change_rate() const { return bar_change_rate_; }
  void set_bar_change_rate(const Point& rate);
  bool reverse_direction() const { return reverse_direction_; }
  void set_reverse_direction(bool reverse);

  // The drawn shape as triangles, three corners each, in fractions of the picture (origin
  // lower-left); empty when nothing shows.
  const std::vector<Point>& shape() const;

  void Draw(Renderer* renderer) override;

 protected:
  ProgressTimer() = default;

 private:
  void BuildBar() const;
  void BuildRadial() const;
  Point TexCoord(const Point& unit) const;

  Sprite* sprite_ = nullptr;
  Type type_ = Type::kRadial;
  float percentage_ = 0;
  Point midpoint_{0.5f, 0.5f};
  Point bar_change_rate_{1, 1};
  bool reverse_direction_ = false;
  mutable std::vector<Point> shape_;
  mutable bool shape_dirty_ = true;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
