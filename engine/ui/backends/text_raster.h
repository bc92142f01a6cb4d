#pragma once
#include <string>

#include "engine/core/assets.h"
#include "engine/ui/text.h"

typedef struct _TTF_Font TTF_Font;

namespace sh {

// Turns text into white-on-clear RGBA images (tinted when drawn) with SDL_ttf and one font file.
// Needs no window or GL context. When the font cannot be opened, the error is logged once and
// nothing is rendered from then on.
class TextRaster {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit TextRaster(std::string fontPath = kDefaultFont);
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  /// Opens the font on first use; false once it has failed.
  bool available();
  /// `text` at `pixelSize` (the em height in pixels), broken at newlines and, with `wrapWidth` > 0,
  /// at spaces to fit it; lines aligned within the image as `alignment` says. The image is as wide
  /// as its widest line. False when there is nothing to draw.
  bool render(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment, Texture& out);

 private:
  std::string path_;
  TTF_Font* font_ = nullptr;
  bool failed_ = false;
  bool ttfStarted_ = false;
};

/// -1, 0 or 1 for text aligned left, centred or right.
int horizontalOf(TextAlignment alignment);
/// -1, 0 or 1 for text aligned at the bottom, middle or top.
int verticalOf(TextAlignment alignment);

}  // namespace sh
