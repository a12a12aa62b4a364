/*
 * Draws the part of a sprite's picture that a percentage selects, as a bar or as a sector swept
 * around a midpoint. Setters store their value and mark the shape dirty; shape() rebuilds the
 * triangles when next asked, in unit coordinates with (0, 0) at the lower left. Draw scales these
 * to the content size and uses TexCoord to find the matching part of the texture. Colour, opacity,
 * flips and blending are read from the sprite at each draw, so changing them needs no rebuild.
 */
#include "engine/scene/progresstimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/create.h"
#include "engine/render/renderer.h"
#include "engine/resource/texture.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

Point Clamp01(const Point& p) {
  return Point(std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f));
}

// Where a ray from a point inside the unit square leaves it.
Point LeaveUnitSquare(const Point& from, const Point& direction) {
  constexpr float kTiny = 1e-6f;
  // Takes the nearest side the ray is heading for; an axis it barely moves along is skipped, which
  // avoids dividing by zero. From (0.5, 0.5) along (0.6, 0.8), the right side is at 0.833 and the
  // top at 0.625, so the ray leaves at (0.875, 1). The direction must not be zero, or no side
  // would limit t.
  float t = std::numeric_limits<float>::max();
  if (direction.x > kTiny) t = std::min(t, (1 - from.x) / direction.x);
  if (direction.x < -kTiny) t = std::min(t, -from.x / direction.x);
  if (direction.y > kTiny) t = std::min(t, (1 - from.y) / direction.y);
  if (direction.y < -kTiny) t = std::min(t, -from.y / direction.y);
  return Clamp01(from + direction * t);
}

// Extent [low, high] along one axis of a bar that shows `share` of it around `mid`.
void BarExtent(float mid, float share, float* low, float* high) {
  *low = mid - share / 2;
  *high = mid + share / 2;
  // An extent that sticks out is shifted rather than cut, so its length stays equal to the share:
  // mid 0.1 with share 0.5 gives -0.15..0.35, which becomes 0..0.5. With a share of at most 1, the
  // shift cannot push the other end out.
  if (*low < 0) {
    *high -= *low;
    *low = 0;
  }
  if (*high > 1) {
    *low -= *high - 1;
    *high = 1;
  }
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return InitAndAutoreleaseWith(
      new ProgressTimer(), [&](ProgressTimer* timer) { return timer->InitWithSprite(sprite); });
}

ProgressTimer::~ProgressTimer() {
  if (sprite_) sprite_->Release();
}

// The centred anchor makes position place the middle of the picture. A null sprite is accepted,
// and Draw then shows nothing.
bool ProgressTimer::InitWithSprite(Sprite* sprite) {
  if (!Node::init()) return false;
  set_anchor_point(Point(0.5f, 0.5f));
  set_sprite(sprite);
  return true;
}

// Retains the sprite and copies its content size at this moment; a later change of the sprite's
// size is not followed.
void ProgressTimer::set_sprite(Sprite* sprite) {
  if (sprite == sprite_) return;
  if (sprite) sprite->Retain();
  if (sprite_) sprite_->Release();
  sprite_ = sprite;
  set_content_size(sprite_ ? sprite_->content_size() : Size());
  shape_dirty_ = true;
}

void ProgressTimer::set_type(Type type) {
  type_ = type;
  shape_dirty_ = true;
}

void ProgressTimer::set_percentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
  shape_dirty_ = true;
}

void ProgressTimer::set_midpoint(const Point& midpoint) {
  midpoint_ = Clamp01(midpoint);
  shape_dirty_ = true;
}

void ProgressTimer::set_bar_change_rate(const Point& rate) {
  bar_change_rate_ = Clamp01(rate);
  shape_dirty_ = true;
}

void ProgressTimer::set_reverse_direction(bool reverse) {
  reverse_direction_ = reverse;
  shape_dirty_ = true;
}

// Rebuilds lazily, so several setters in one frame cost one rebuild. The reference is to the
// cached list, whose contents change when shape() next runs after a setter.
const std::vector<Point>& ProgressTimer::shape() const {
  if (shape_dirty_) {
    shape_.clear();
    if (type_ == Type::kBar) {
      BuildBar();
    } else {
      BuildRadial();
    }
    shape_dirty_ = false;
  }
  return shape_;
}

void ProgressTimer::BuildBar() const {
  const float alpha = percentage_ / 100;
  const Point mid = reverse_direction_ ? Point(1 - midpoint_.x, 1 - midpoint_.y) : midpoint_;
  float left, right, bottom, top;
  // The change rate says how much of an axis follows the percentage: 1 shows exactly that share, 0
  // always shows the full axis. A rate of 0.5 at 20 percent shows 0.5 + 0.1 = 0.6.
  BarExtent(mid.x, 1 - bar_change_rate_.x + alpha * bar_change_rate_.x, &left, &right);
  BarExtent(mid.y, 1 - bar_change_rate_.y + alpha * bar_change_rate_.y, &bottom, &top);
  // With no area the shape stays empty, and Draw returns early on that.
  if (right <= left || top <= bottom) return;
  const Point bottom_left(left, bottom), bottom_right(right, bottom);
  const Point top_left(left, top), top_right(right, top);
  // Draw picks the four corners out of these six points by index, so their order must not change
  // without changing Draw.
  shape_.insert(shape_.end(), {bottom_left, bottom_right, top_right});
  shape_.insert(shape_.end(), {bottom_left, top_right, top_left});
}

// Builds a fan of triangles around the midpoint. With a central midpoint, 25 percent sweeps 90
// degrees and passes the corner (1, 1) at 45, giving two triangles: one from (0.5, 1) to (1, 1),
// one from there to (1, 0.5).
void ProgressTimer::BuildRadial() const {
  const float sweep = percentage_ / 100 * kTwoPi;
  if (sweep <= 0) return;
  const float side = reverse_direction_ ? -1.0f : 1.0f;
  const Point mid = midpoint_;
  // Angle 0 points up and grows clockwise; a side of -1 mirrors x and so reverses the sweep.
  auto direction = [side](float angle) { return Point(side * std::sin(angle), std::cos(angle)); };
  // The square's corners passed by the sweep, in the order it passes them.
  struct Corner {
    float angle;
    Point at;
  };
  Corner corners[4];
  int passed = 0;
  for (const Point& at : {Point(1, 1), Point(1, 0), Point(0, 0), Point(0, 1)}) {
    // The x difference comes first so that the angle matches direction(). Results below 0 gain a
    // full turn: the corner (0, 1) seen from the centre moves from -45 to 315 degrees.
    float angle = std::atan2(side * (at.x - mid.x), at.y - mid.y);
    if (angle < 0) angle += kTwoPi;
    if (angle < sweep) corners[passed++] = {angle, at};
  }
  // The corners are listed clockwise, so a reversed sweep meets them in another order, and an
  // unsorted fan would overlap itself.
  for (int i = 1; i < passed; ++i) {  // at most four: sort by insertion
    for (int j = i; j > 0 && corners[j].angle < corners[j - 1].angle; --j) {
      std::swap(corners[j], corners[j - 1]);
    }
  }
  Point previous = LeaveUnitSquare(mid, direction(0));
  for (int i = 0; i < passed; ++i) {
    shape_.insert(shape_.end(), {mid, previous, corners[i].at});
    previous = corners[i].at;
  }
  shape_.insert(shape_.end(), {mid, previous, LeaveUnitSquare(mid, direction(sweep))});
}

// Needs a sprite with a texture, which Draw checks first. Flips mirror the picture but not the
// shape, so a bar still grows from the same side.
Point ProgressTimer::TexCoord(const Point& unit) const {
  const Texture* texture = sprite_->texture();
  const Rect& rect = sprite_->texture_rect();
  const float u = sprite_->flip_x() ? 1 - unit.x : unit.x;
  const float v = sprite_->flip_y() ? 1 - unit.y : unit.y;
  // Unit y grows upwards while texture rows count down, hence 1 - v: with a rectangle at row 20 of
  // height 40, v = 0.25 gives row 50.
  return Point((rect.origin.x + u * rect.size.width) / texture->pixels_wide(),
               (rect.origin.y + (1 - v) * rect.size.height) / texture->pixels_high());
}

void ProgressTimer::Draw(Renderer* renderer) {
  if (!sprite_ || !sprite_->texture()) return;
  const std::vector<Point>& units = shape();
  if (units.empty()) return;
  const Size& size = content_size();
  const AffineTransform& world = world_transform();
  const Color4B color(sprite_->color(), sprite_->opacity());
  // The type must be tested as well as the count, because a sector that passes one corner also has
  // six points.
  if (type_ == Type::kBar && units.size() == 6) {
    // A bar is one rectangle (its two triangles: 0-1-2 and 0-2-5): drawn as a quad it joins the
    // run of its texture's other pictures instead of being a draw of its own.
    auto corner = [&](const Point& unit) {
      return Vertex{world.Apply(Point(unit.x * size.width, unit.y * size.height)), color,
                    TexCoord(unit)};
    };
    const Quad quad{corner(units[0]), corner(units[1]), corner(units[5]), corner(units[2])};
    renderer->DrawQuad(sprite_->texture(), quad, sprite_->blend_func());
    return;
  }
  // The buffer is a member, so its storage is reused from draw to draw.
  vertices_.clear();
  for (const Point& unit : units) {
    vertices_.push_back(
        {world.Apply(Point(unit.x * size.width, unit.y * size.height)), color, TexCoord(unit)});
  }
  renderer->DrawTriangles(sprite_->texture(), vertices_.data(), static_cast<int>(vertices_.size()),
                          sprite_->blend_func());
}

}  // namespace engine
