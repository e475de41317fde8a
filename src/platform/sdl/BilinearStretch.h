// Bilinear scaling of 32-bit pixels to the very values SDL's software stretch
// gives (its 16.16 steps, its edge rows and columns, its 7-bit weights mixed
// before rounding), so that a large copy can be scaled on several threads
// and still be the picture SDL would have scaled on one.
#pragma once

#include <cstdint>
#include <vector>

namespace pawpath::platform {

class BilinearStretch {
public:
    // Whether the stretch from srcW x srcH to dstW x dstH is one this does as
    // SDL does it: SDL reads past a source of one pixel's width or height,
    // and refuses sides over 65535.
    static bool Supported(int srcW, int srcH, int dstW, int dstH);

    BilinearStretch(int srcW, int srcH, int dstW, int dstH);

    // Target rows [firstRow, endRow) from the source; pitches in bytes.
    void Rows(const std::uint8_t* src, int srcPitch, std::uint8_t* dst, int dstPitch, int firstRow,
              int endRow) const;
    // Every target row, in bands on up to `threads` threads (this one among them).
    void Run(const std::uint8_t* src, int srcPitch, std::uint8_t* dst, int dstPitch, int threads) const;

private:
    // Where one target row or column samples the source: the first of the two
    // source pixels it mixes, and the second one's weight out of 128.
    struct Sample {
        int index = 0;
        int weight = 0;
    };
    static std::vector<Sample> Samples(int source, int target);

    int srcW = 0;
    int srcH = 0;
    int dstW = 0;
    int dstH = 0;
    std::vector<Sample> columns;
    std::vector<Sample> rows;
};

}  // namespace pawpath::platform
