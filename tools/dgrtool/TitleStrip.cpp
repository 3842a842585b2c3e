/*
 * Lays out a strip of text entries above a picture and renders any run of its columns when asked.
 * The constructor shortens each entry to fit a line, flows the entries left to right onto lines,
 * and keeps each entry's left and top. RenderColumns then draws only the entries that meet the
 * asked columns, shifted left by first. StackedAbove joins such a strip to a ColumnPicture by
 * rendering the same run of columns from both and drawing one under the other.
 */
#include "TitleStrip.h"

#include <algorithm>
#include <string_view>

#include "platform/graphics/BitmapFont.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Compose.h"
#include "platform/system/Utf8.h"

namespace dgr {

using platform::graphics::ColumnPicture;
using platform::graphics::TBitmap;
using platform::graphics::TColor;
using platform::graphics::TPictureSource;
using Metrics = TitleStripMetrics;

namespace {

constexpr TColor StripColor = platform::graphics::clWindow;
constexpr TColor TextColor = platform::graphics::clWindowText;
constexpr TColor SeparatorColor = platform::graphics::clBtnShadow;
constexpr std::string_view Ellipsis = "...";

// The width in pixels is the sum of the glyph advances of the bitmap font.
int TextWidth(std::string_view text) {
  int width = 0;
  platform::graphics::ForEachGlyph(text, [&](const platform::graphics::TGlyph& glyph) { width += glyph.Advance; });
  return width;
}

// The text, or as much of it as fits in width with "..." standing for the rest: its end kept
// when keepEnd, else its start. Characters are taken out whole; "" when not even "..." fits.
std::string Shortened(const std::string& text, int width, bool keepEnd) {
  // Text that fits is kept whole, with no "...".
  if (TextWidth(text) <= width) return text;
  const int room = width - TextWidth(Ellipsis);
  // When "..." alone is wider than width, nothing is shown.
  if (room < 0) return "";
  std::vector<std::size_t> starts;  // of each character, then the end
  for (std::size_t at = 0; at < text.size();) {
    starts.push_back(at);
    char32_t ignored = 0;
    // Only the advance of at matters here; the decoded code point is unused.
    platform::system::NextCodePoint(text, at, ignored);
  }
  starts.push_back(text.size());
  const std::size_t count = starts.size() - 1;
  int kept = 0;
  std::size_t taken = 0;  // characters kept
  // Takes whole characters from the kept end while they fit in room: with room 20 and characters 6
  // wide, three are kept (18), since a fourth would make 24.
  while (taken < count) {
    // Walks backwards from the last character when keepEnd, forwards from the first otherwise.
    const std::size_t next = keepEnd ? count - 1 - taken : taken;
    const int characterWidth = TextWidth(std::string_view(text).substr(starts[next], starts[next + 1] - starts[next]));
    if (kept + characterWidth > room) break;
    kept += characterWidth;
    ++taken;
  }
  // starts[count - taken] is the first kept byte; with taken 0 only "..." is left.
  if (keepEnd) return std::string(Ellipsis) + text.substr(starts[count - taken]);
  return text.substr(0, starts[taken]) + std::string(Ellipsis);
}

// An entry without a key gets neither the square nor the gap after it.
int KeyWidth(const TitleItem& item) { return item.Key ? Metrics::KeySize + Metrics::KeyGap : 0; }

}  // namespace

TitleStrip::TitleStrip(std::vector<TitleItem> items, int width) : width_(std::max(width, 0)) {
  // Room for entries between the side margins, never negative.
  const int lineWidth = std::max(width_ - 2 * Metrics::SideMargin, 0);
  int line = 0;
  int left = Metrics::SideMargin;
  for (TitleItem& item : items) {
    // Shortened to a whole line less its key, so each entry fits on a line by itself.
    item.Text = Shortened(item.Text, std::max(lineWidth - KeyWidth(item), 0), item.KeepEnd);
    const int itemWidth = KeyWidth(item) + TextWidth(item.Text);
    // Only a line that already holds an entry wraps, so no line is left empty.
    if (left > Metrics::SideMargin && left + itemWidth > Metrics::SideMargin + lineWidth) {
      ++line;
      left = Metrics::SideMargin;
    }
    placed_.push_back({std::move(item), left, Metrics::TopMargin + line * Metrics::LinePitch});
    // The gap follows every entry, even a line's last, but the wrap test above adds only
    // itemWidth, so the trailing gap never forces a wrap.
    left += itemWidth + Metrics::ItemGap;
  }
  // Lines times the pitch plus both margins: two lines give 3 + 32 + 1 = 36 pixels.
  height_ = Metrics::TopMargin + (line + 1) * Metrics::LinePitch + Metrics::BottomMargin;
}

TColor TitleStrip::BottomLeftColor() const { return SeparatorColor; }

TBitmap TitleStrip::RenderColumns(int first, int count) const {
  // The bitmap is only count columns wide; entries are placed relative to first.
  TBitmap run(count, height_, StripColor);
  auto& canvas = run.Canvas();
  canvas.Brush.Color = StripColor;
  canvas.Font.Color = TextColor;
  for (const Placed& entry : placed_) {
    const int left = entry.Left - first;
    const int right = left + KeyWidth(entry.Item) + TextWidth(entry.Item.Text);
    // Skips entries wholly outside the run; an entry that only partly overlaps is drawn at its
    // shifted left, which may be negative.
    if (right <= 0 || left >= count) continue;
    if (entry.Item.Key) {
      canvas.Brush.Color = *entry.Item.Key;
      const int top = entry.Top + Metrics::KeyTop;
      canvas.FillRect(left, top, left + Metrics::KeySize, top + Metrics::KeySize);
      // The strip colour is set back so the key's colour is not used for the drawing that follows.
      canvas.Brush.Color = StripColor;
    }
    canvas.TextOut(left + KeyWidth(entry.Item), entry.Top, entry.Item.Text);
  }
  canvas.Brush.Color = SeparatorColor;
  // The last BottomMargin rows across the whole run make the separating line, the colour
  // BottomLeftColor gives.
  canvas.FillRect(0, height_ - Metrics::BottomMargin, count, height_);
  return run;
}

ColumnPicture StackedAbove(std::shared_ptr<const TPictureSource> top, ColumnPicture below) {
  const int topHeight = top->Height();
  // Render is filled in below.
  ColumnPicture picture{below.Width, topHeight + below.Height, nullptr};
  // The lambda owns top and below, so the picture works after the caller's copies are gone.
  picture.Render = [top = std::move(top), below = std::move(below), topHeight](int first, int count) {
    // Left unfilled because the two drawings together cover every row.
    TBitmap run = TBitmap::Unfilled(count, topHeight + below.Height);
    platform::graphics::DrawOpaque(run, 0, 0, top->Columns(first, count));
    platform::graphics::DrawOpaque(run, 0, topHeight, below.Render(first, count));
    return run;
  };
  return picture;
}

}  // namespace dgr
