/*
 * Applies 300 random changes to one scene and, after each, compares a Renderer kept for the whole
 * test with one created for that step. The kept renderer carries its state from frame to frame, so
 * a region it failed to refresh shows up as differing pixels. The scene, the changes and their
 * arguments all draw from one seeded generator, so adding or removing a single draw alters
 * everything after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"

namespace {

// Redrawing only what changed must give the pixels of drawing everything: random changes to
// a small scene, each frame compared with a fresh renderer's full frame. Compositing under a
// clip may round a channel differently by a few units; a missed change differs by far more.
bool close(std::uint32_t a, std::uint32_t b) {
  // All four 8-bit channels count, alpha included: a difference of 4 passes, 5 fails.
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 4) return false;
  }
  return true;
}

TEST(PartialRedraw, MatchesAFullRedrawAfterAnyChange) {
  std::mt19937 rng(7);
  // Gives 0 to n - 1, and n must be above 0 because of the modulo. That is why inserting a child
  // below uses numChildren() + 1, which also works for an empty group.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto stage = std::make_shared<rt::Stage>(160, 120);
  stage->setColor(0xeeeeee);
  std::vector<std::shared_ptr<rt::Sprite>> groups;
  std::vector<rt::DisplayObjectPtr> all;
  std::vector<std::shared_ptr<rt::TextField>> texts;
  for (int g = 0; g < 4; ++g) {
    auto s = std::make_shared<rt::Sprite>();
    s->setX(pick(100));
    s->setY(pick(80));
    stage->addChild(s);
    groups.push_back(s);
  }
  rt::GlowOptions glow;
  glow.color = 0xffff00;
  groups[1]->setFilters({std::make_shared<rt::GlowFilter>(glow)});
  // Each colour channel becomes 0.3 R + 0.6 G + 0.1 B and alpha is kept. Group 0 is left without
  // filter or mask.
  groups[2]->setFilters({std::make_shared<rt::ColorMatrixFilter>(
      std::array<double, 20>{0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0, 0, 0, 1, 0})});
  auto mask = std::make_shared<rt::Shape>();
  mask->graphics().beginFill(0);
  mask->graphics().drawCircle(30, 30, 25);
  stage->addChild(mask);
  groups[3]->setMask(mask);
  for (int i = 0; i < 24; ++i) {
    rt::DisplayObjectPtr o;
    // Of the 24 objects, i = 3, 7, 11 and so on are texts, six in all, alternating Chinese and
    // Latin.
    if (i % 4 == 3) {
      auto t = std::make_shared<rt::TextField>();
      t->setText(i % 8 == 3 ? "香港" : "Film 1980");
      t->setAutoSize(rt::TextFieldAutoSize::Left);
      texts.push_back(t);
      o = t;
    } else {
      auto s = std::make_shared<rt::Shape>();
      s->graphics().beginFill(static_cast<std::uint32_t>(rng() & 0xffffff), i % 3 ? 1.0 : 0.5);
      if (i % 2) {
        s->graphics().drawCircle(0, 0, 5 + pick(15));
      } else {
        s->graphics().drawRect(0, 0, 5 + pick(40), 5 + pick(30));
      }
      o = s;
    }
    o->setX(pick(120));
    o->setY(pick(90));
    groups[static_cast<std::size_t>(pick(4))]->addChild(o);
    all.push_back(o);
  }

  rt::Renderer incremental;
  // This first full frame gives the kept renderer something to build on, so even step 0 tests a
  // partial redraw.
  incremental.render(*stage);
  for (int step = 0; step < 300; ++step) {
    auto& o = all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
    auto& g = groups[static_cast<std::size_t>(pick(4))];
    switch (pick(10)) {
      case 0:
        o->setX(pick(140) - 10);
        break;
      case 1:
        o->setAlpha(pick(3) / 2.0);
        break;
      case 2:
        o->setVisible(!o->visible());
        break;
      case 3:
        if (auto* p = o->parent()) p->setChildIndex(o.get(), pick(p->numChildren()));
        break;
      case 4:
        // Removed objects stay alive through the list of all objects and may return later in a
        // different group.
        if (auto* p = o->parent()) {
          p->removeChild(o.get());
        } else {
          g->addChildAt(o, pick(g->numChildren() + 1));
        }
        break;
      case 5:
        texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))]->setText(pick(2) ? "电影" : "Studio");
        break;
      case 6:
        if (auto s = std::dynamic_pointer_cast<rt::Shape>(o)) {
          s->graphics().clear();
          s->graphics().beginFill(static_cast<std::uint32_t>(rng() & 0xffffff));
          s->graphics().drawRect(0, 0, 5 + pick(30), 5 + pick(30));
        }
        break;
      case 7:
        // The mask is a child of the stage, so moving it changes what group 3 shows without
        // touching the group itself.
        mask->setX(pick(100));
        break;
      case 8:
        g->setScaleX(0.5 + pick(3) / 2.0);
        break;
      case 9:
        g->setAlpha(pick(2) ? 1.0 : 0.6);
        break;
    }
    incremental.render(*stage);
    rt::Renderer fresh;
    fresh.render(*stage);
    int differing = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 160; ++x) differing += !close(incremental.pixel(x, y), fresh.pixel(x, y));
    }
    // Stops at the first bad step, since a stale region could also spoil later frames.
    ASSERT_EQ(differing, 0) << "after step " << step;
  }
}

}  // namespace
