// Writes one sheet as the game reads it: <base>.png and beside it <base>.json,
// whose "image" names the picture. Throws with the path when a write fails.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "FloatImage.h"

namespace pawpath::assetgen {

// Only the picture, for a further page of a sheet whose index names it.
void WriteSheetPicture(const FloatImage& sheet, const std::string& path);
void WriteSheetFiles(const FloatImage& sheet, nlohmann::json doc, const std::string& folder, const std::string& base);

}  // namespace pawpath::assetgen
