#include "SheetFiles.h"

#include <fstream>
#include <stdexcept>

#include "platform/render/PngCodec.h"

namespace pawpath::assetgen {

void WriteSheetPicture(const FloatImage& sheet, const std::string& path) {
    std::string error;
    // Unfiltered rows: the sheets are read as the game starts, and decode in half the time so.
    if (!platform::PngCodec::WriteFile(sheet.ToPixels(), path, &error, platform::PngCodec::Filtering::None)) {
        throw std::runtime_error(error);
    }
}

void WriteSheetFiles(const FloatImage& sheet, nlohmann::json doc, const std::string& folder, const std::string& base) {
    doc["image"] = base + ".png";
    WriteSheetPicture(sheet, folder + "/" + base + ".png");
    std::ofstream json(folder + "/" + base + ".json");
    json << doc.dump(1) << '\n';
    if (!json) throw std::runtime_error("cannot write " + folder + "/" + base + ".json");
}

}  // namespace pawpath::assetgen
