#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/SdlDisplay.h"

using pawpath::platform::SdlDisplay;

TEST(SdlDisplay, TellsGlOnTheProcessorFromAGpu) {
    struct Case {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlDisplay::IsSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
}
