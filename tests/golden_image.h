/*
 * Golden-image check for tests that render pictures. The picture is always written as a PNG to the
 * test output directory. With the update variable set to 1, the same bytes replace the golden file
 * and no comparison is made. Otherwise, the golden file is loaded and compared pixel by pixel
 * after a size check.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/bitmap.h"
#include "gfx/image_file.h"
#include "gfx/png_file.h"

namespace paint_test {

// Compares a picture with the golden image of that name (tests/data/golden/), pixel for pixel;
// SENTAVIA_UPDATE_GOLDEN=1 rewrites the golden image. The picture is also left in test-out.
inline void ExpectGolden(const gfx::Bitmap& picture, const std::string& name)
{
    std::filesystem::create_directories(SENTAVIA_TEST_OUT);
    const auto bytes = gfx::writePng(picture);
    // Writing before any comparison leaves the new picture on disk even when the test fails, so it
    // can be compared by eye.
    std::ofstream(std::string(SENTAVIA_TEST_OUT) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const std::string path = std::string(SENTAVIA_TEST_DATA) + "/golden/" + name;
    const char* update = std::getenv("SENTAVIA_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden image; run with SENTAVIA_UPDATE_GOLDEN=1";
    const gfx::Bitmap golden = gfx::loadImageFile(path);
    // A size mismatch stops the test here, before the pixel loop can read past the golden image.
    ASSERT_EQ(golden.size(), picture.size()) << name;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) differing += golden.pixel(x, y) != picture.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels differ from " << path << "; the new picture is in test-out/" << name;
}

}  // namespace paint_test
