#include "engine/app/errors.hpp"
#include "engine/media/resource_cache.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/portable.hpp"
#include "tests/support/scratch.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// PNG's chunk checksum (CRC-32 as in zlib), so that patched headers still pass the decoder's check.
std::uint32_t crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string big_endian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data)
{
    return big_endian(static_cast<std::uint32_t>(data.size())) + type + data + big_endian(crc32(type + data));
}

const std::string signature("\x89PNG\r\n\x1a\n", 8);

// Signature and header only: a few bytes that claim any size.
std::string png_header(std::uint32_t width, std::uint32_t height)
{
    return signature + chunk("IHDR", big_endian(width) + big_endian(height) + std::string("\x08\x06\0\0\0", 5));
}

// A real PNG of the given size, written by SDL_image.
std::string real_png(const std::filesystem::path& scratch, int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const auto file = scratch / "real.png";
    EXPECT_EQ(IMG_SavePNG(surface, test::narrow(file).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    std::string bytes;
    SDL_RWops* in = SDL_RWFromFile(test::narrow(file).c_str(), "rb");
    char buffer[4096];
    for (size_t n; (n = SDL_RWread(in, buffer, 1, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    SDL_RWclose(in);
    return bytes;
}

// The real PNG with the data of its first IDAT chunk replaced by bytes that do not inflate.
std::string corrupt_png(const std::string& real)
{
    const auto at = real.find("IDAT") - 4;
    const std::uint32_t length = (static_cast<std::uint32_t>(static_cast<unsigned char>(real[at + 2])) << 8) |
                                 static_cast<unsigned char>(real[at + 3]);
    return real.substr(0, at) + chunk("IDAT", std::string(length, '\xA5')) + real.substr(at + 12 + length);
}

std::string bmp_bytes(const std::filesystem::path& scratch)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    const auto file = scratch / "picture.bmp";
    SDL_SaveBMP(surface, test::narrow(file).c_str());
    SDL_FreeSurface(surface);
    std::string bytes;
    SDL_RWops* in = SDL_RWFromFile(test::narrow(file).c_str(), "rb");
    char buffer[4096];
    for (size_t n; (n = SDL_RWread(in, buffer, 1, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    SDL_RWclose(in);
    return bytes;
}

struct Image_loading : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(100, 100);
    test::Scratch_folder scratch{"images"};
    void TearDown() override { GE::resource_cache().clear_textures(); }

    // The error message of loading bytes as "<name>" through the texture cache, or "" when it loads.
    std::string load(const std::string& name, const std::string& bytes)
    {
        const auto file = (scratch / name).string();
        test::write_bytes(file, bytes);
        try {
            GE::resource_cache().get_texture(app->renderer, file);
        } catch (const GE::GE_runtime_error& e) {
            return e.what();
        }
        return "";
    }
    std::string prefix(const std::string& name) const
    {
        return "Cannot load the image \"" + (scratch / name).string() + "\": ";
    }
};

// A 69-byte header claiming 45000 x 45000 took gigabytes before failing; the claimed size is now
// refused before decoding, naming the file.
TEST_F(Image_loading, a_header_claiming_more_than_4096_pixels_a_side_is_refused_before_decoding)
{
    const struct {
        std::uint32_t width, height;
    } cases[] = {{45000, 45000}, {4097, 1}, {1, 65000}, {0xFFFFFFFFu, 1}};
    for (const auto& c : cases) {
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        SCOPED_TRACE(size);
        EXPECT_EQ(load("huge.png", png_header(c.width, c.height) + chunk("IEND", "")),
                  prefix("huge.png") + size + " pixels, more than the 4096 x 4096 the game can use");
    }
    EXPECT_EQ(load("widest.png", real_png(scratch.path(), 4096, 1)), "") << "4096 is still allowed";
}

// Other formats under a .png name were decoded by whatever SDL_image knew (a GIMP file gave
// "Out of memory"); a broken PNG gave SDL's text alone. Every refusal now names the file.
TEST_F(Image_loading, only_whole_png_files_load_and_every_refusal_names_the_file)
{
    const std::string real = real_png(scratch.path(), 16, 16);
    ASSERT_EQ(load("real.png", real), "");
    const struct {
        const char* what;
        std::string bytes;
        std::string error;  // after the prefix; "*" for the decoder's own text
    } cases[] = {
        {"a BMP", bmp_bytes(scratch.path()), "not a PNG file"},
        {"a GIMP file", std::string("gimp xcf file\0", 14) + std::string(60, '\xff'), "not a PNG file"},
        {"an empty file", "", "not a PNG file"},
        {"the signature alone", signature, "not a PNG file"},
        {"a broken picture", corrupt_png(real), "*"},
        {"a cut picture", real.substr(0, real.size() / 2), "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = load("picture.png", c.bytes);
        if (c.error == "*") {
            EXPECT_EQ(error.rfind(prefix("picture.png"), 0), 0u) << error;
            EXPECT_GT(error.size(), prefix("picture.png").size()) << "the decoder says why";
        } else {
            EXPECT_EQ(error, prefix("picture.png") + c.error);
        }
    }
}

TEST_F(Image_loading, a_fifo_or_a_folder_is_refused_without_waiting)
{
    if (!test::posix_special_files())
        GTEST_SKIP() << "no FIFOs or device files on this system";
    test::make_fifo(scratch / "fifo.png");
    std::filesystem::create_directory(scratch / "folder.png");
    for (const char* name : {"fifo.png", "folder.png"}) {
        SCOPED_TRACE(name);
        std::string error;
        const auto file = (scratch / name).string();
        auto* renderer = &app->renderer;
        ASSERT_TRUE(test::finishes_within(
            3.0,
            [&error, file, renderer] {
                try {
                    GE::resource_cache().get_texture(*renderer, file);
                } catch (const GE::GE_runtime_error& e) {
                    error = e.what();
                }
            },
            {scratch / "fifo.png"}));
        EXPECT_EQ(error, prefix(name) + "the file is missing, unreadable or not a regular file");
    }
}

}  // namespace
