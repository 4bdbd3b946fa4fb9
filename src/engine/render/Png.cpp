/*
 * Saves a bitmap as a PNG file by lending its pixels to a temporary SDL surface.
 */
#include "engine/render/Png.h"

#include <SDL_image.h>

#include <stdexcept>

namespace engine {

void SavePng(const Bitmap& bitmap, const std::string& path) {
    constexpr int kPixelBytes = sizeof(Bitmap::Pixel);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 8 * kPixelBytes,
        bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32);
    // A surface that could not be made counts as a failed save, and freeing a null one does
    // nothing.
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(path + ": " + SDL_GetError());
}

}  // namespace engine
