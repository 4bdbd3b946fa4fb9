#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Throws an error that names the file.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
