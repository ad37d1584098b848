/*
 * Makes pictures either by filling an area with one colour or by decoding file bytes, and reads
 * single pixels back. Callers deal in plain 0xAARRGGBB, while cairo stores colours already
 * multiplied by alpha, so values are converted on the way in and out. Direct access to the pixels
 * comes after a flush, and writes are followed by mark_dirty, so that cairo and the memory agree.
 */
#include "runtime/display/BitmapData.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstring>

namespace rt {

namespace {

// Scales each colour channel by alpha, rounding to nearest: 0x80FF0000 has alpha 128, its red
// becomes (255 * 128 + 127) / 255 = 128, and the result is 0x80800000.
std::uint32_t premultiply(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (m((argb >> 16) & 0xff) << 16) | (m((argb >> 8) & 0xff) << 8) | m(argb & 0xff);
}

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t argb)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 0), std::max(height, 0))),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)) {
  cairo_surface_flush(surface_.get());
  auto* data = cairo_image_surface_get_data(surface_.get());
  int stride = cairo_image_surface_get_stride(surface_.get());
  std::uint32_t px = premultiply(argb);
  for (int y = 0; y < height_ && data; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width_; ++x) row[x] = px;
  }
  cairo_surface_mark_dirty(surface_.get());
}

BitmapData::BitmapData(SurfacePtr surface)
    : surface_(std::move(surface)),
      width_(cairo_image_surface_get_width(surface_.get())),
      height_(cairo_image_surface_get_height(surface_.get())) {}

std::shared_ptr<BitmapData> BitmapData::fromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return nullptr;
  // The stream reads the caller's bytes in place, so they must stay valid until decoding ends.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  // The 1 makes SDL_image close the stream, whether decoding succeeds or not.
  SdlSurfacePtr decoded(IMG_Load_RW(rw, 1));
  if (!decoded) return nullptr;
  // Whatever the file's own format, this gives one 32-bit word per pixel in cairo's channel order;
  // only the multiplication by alpha is left to do.
  SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return nullptr;
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_surface_flush(surface.get());
  auto* dst = cairo_image_surface_get_data(surface.get());
  int stride = cairo_image_surface_get_stride(surface.get());
  SDL_LockSurface(argb.get());
  for (int y = 0; y < argb->h; ++y) {
    // Pitch and stride are row lengths in bytes and may differ, so each row's start is computed
    // separately for both images.
    auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * argb->pitch);
    auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < argb->w; ++x) row[x] = premultiply(src[x]);
  }
  SDL_UnlockSurface(argb.get());
  cairo_surface_mark_dirty(surface.get());
  return std::shared_ptr<BitmapData>(new BitmapData(std::move(surface)));
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_.get());
  auto* data = cairo_image_surface_get_data(surface_.get());
  int stride = cairo_image_surface_get_stride(surface_.get());
  std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
  std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  // Divides alpha out again, rounded: a stored 50 at alpha 128 gives (50 * 255 + 64) / 128 = 100.
  // The cap keeps a channel larger than its alpha from spilling into the neighbouring byte.
  auto u = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (u((p >> 16) & 0xff) << 16) | (u((p >> 8) & 0xff) << 8) | u(p & 0xff);
}

}  // namespace rt
