#pragma once

#include <memory>

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include "platform/forms/PictureCache.h"
#include "platform/graphics/PictureSource.h"

namespace platform::fltk {

// One picture layer. It draws nothing itself: the group it lies in paints all its image children
// at once (PaintImageLayers), so that transparent layers show the ones below, from the pictures
// each layer's cache keeps. It takes no mouse event, so the form passes them to the model, and no
// keyboard focus.
class ImageWidget : public Fl_Widget {
public:
  ImageWidget(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {
    box(FL_NO_BOX);
    clear_visible_focus();
  }

  void SetSource(std::shared_ptr<const platform::graphics::TPictureSource> source, bool transparent);
  platform::forms::TLayerCache& Cache() { return cache_; }

protected:
  void draw() override {}

private:
  platform::forms::TLayerCache cache_;
};

bool HasImageChildren(const Fl_Group& group);

// Paints the visible ImageWidget children of `group`, bottom to top, over `background`, into the
// window rectangle (x, y, w, h), which also clips them.
void PaintImageLayers(const Fl_Group& group, int x, int y, int w, int h, platform::graphics::TColor background);

}  // namespace platform::fltk
