/*
 * Writes a picture to a PNG file through SDL_image and throws if any step fails.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <stdexcept>

namespace engine {

void Picture::SavePng(const std::string& path) const {
    constexpr int kPixelBytes = sizeof(Pixel);
    // The surface borrows the pixels instead of copying them, so freeing it leaves them alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 8 * kPixelBytes,
                                           size.x * kPixelBytes, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(path + ": " + SDL_GetError());
}

}  // namespace engine
