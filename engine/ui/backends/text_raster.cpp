/*
 * Renders a string with SDL_ttf into a Texture whose colour is white and whose alpha is the glyph
 * coverage, and splits a TextAlignment into its two axes. The library and the font are opened on
 * the first request, and the outcome is remembered as an open font or a lasting failure. Each
 * render then sets the size and alignment on that one shared font, so no setting carries over from
 * the call before.
 */
#include "engine/ui/backends/text_raster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"

namespace sh {

int horizontalOf(TextAlignment a) {
  switch (a) {
    case TextAlignment::TopLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::BottomLeft:
      return -1;
    case TextAlignment::TopRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::BottomRight:
      return 1;
    default:
      return 0;
  }
}

int verticalOf(TextAlignment a) {
  switch (a) {
    case TextAlignment::TopLeft:
    case TextAlignment::TopCenter:
    case TextAlignment::TopRight:
      return 1;
    case TextAlignment::BottomLeft:
    case TextAlignment::BottomCenter:
    case TextAlignment::BottomRight:
      return -1;
    default:
      return 0;
  }
}

TextRaster::TextRaster(std::string fontPath) : path_(std::move(fontPath)) {}

TextRaster::~TextRaster() {
  // The font has to be closed while the library is still running, hence before TTF_Quit.
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

bool TextRaster::available() {
  if (font_) return true;
  // A failure is final for this object, which also keeps a missing font from being looked for and
  // logged at each call.
  if (failed_) return false;
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      Log::error(std::string("Text is not drawn: the font library does not start (") + TTF_GetError() + ")");
      failed_ = true;
      return false;
    }
    // Set only once TTF_Init has succeeded, so the destructor's TTF_Quit pairs with it even if the
    // font then fails to open.
    ttfStarted_ = true;
  }
  font_ = TTF_OpenFont(path_.c_str(), 24);
  if (!font_) {
    Log::error("Text is not drawn: no font at " + path_ + " (" + TTF_GetError() + ")");
    failed_ = true;
    return false;
  }
  return true;
}

bool TextRaster::render(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment,
                        Texture& out) {
  if (text.empty() || pixelSize <= 0 || !available()) return false;
  // Bigger than any screen's text; keeps a runaway size from asking for a giant image.
  TTF_SetFontSize(font_, std::min(pixelSize, 512));
  const int h = horizontalOf(alignment);
  TTF_SetFontWrappedAlign(font_, h < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                 : h > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                         : TTF_WRAPPED_ALIGN_CENTER);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s =
      TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!s) return false;
  // RGBA32 means the bytes R, G, B, A in memory on either byte order, so the copy below can take
  // alpha from offset 3.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return false;
  // A failure before this point leaves `out` as it was.
  out.name = text;
  out.width = rgba->w;
  out.height = rgba->h;
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  out.rgba.resize(row * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may be padded to `pitch` bytes while the texture's are packed at width * 4, so
    // the pixels are copied row by row.
    const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    uint8_t* dst = out.rgba.data() + static_cast<size_t>(y) * row;
    // The colour is the tint's job: white everywhere, coverage in alpha, so edges never darken.
    for (size_t x = 0; x < row; x += 4) {
      dst[x] = dst[x + 1] = dst[x + 2] = 255;
      dst[x + 3] = src[x + 3];
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out.width > 0 && out.height > 0;
}

}  // namespace sh
