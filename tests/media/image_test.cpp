#include "engine/base/errors.hpp"
#include "engine/media/png_check.hpp"
#include "engine/media/resource_cache.hpp"
#include "engine/media/surface.hpp"
#include "engine/media/window_icon.hpp"
#include "tests/support/media_environment.hpp"
#include "tests/support/portable.hpp"
#include "tests/support/scratch.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// PNG's chunk checksum, so that patched headers still pass the checks.
std::uint32_t checksum(const std::string& bytes)
{
    return static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// A zlib stream of the bytes.
std::string deflated(const std::string& bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                        static_cast<uLong>(bytes.size()), 9),
              Z_OK);
    out.resize(size);
    return out;
}

std::string big_endian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data)
{
    return big_endian(static_cast<std::uint32_t>(data.size())) + type + data + big_endian(checksum(type + data));
}

const std::string signature("\x89PNG\r\n\x1a\n", 8);

// Signature and header only: a few bytes that claim any size.
std::string png_header(std::uint32_t width, std::uint32_t height, int depth = 8, int colour = 6, int interlace = 0)
{
    const std::string fields{static_cast<char>(depth), static_cast<char>(colour), 0, 0, static_cast<char>(interlace)};
    return signature + chunk("IHDR", big_endian(width) + big_endian(height) + fields);
}

// A whole PNG: header, image data unpacking to `data_size` zero bytes (every row unfiltered and
// black, or palette entry 0), with a palette for palette images.
std::string zero_png(std::uint32_t width, std::uint32_t height, std::uint64_t data_size, int depth = 8,
                     int colour = 6, int interlace = 0, const std::string& extra = "")
{
    const std::string palette = colour == 3 ? chunk("PLTE", std::string(3, '\x7f')) : "";
    return png_header(width, height, depth, colour, interlace) + extra + palette +
           chunk("IDAT", deflated(std::string(data_size, '\0'))) + chunk("IEND", "");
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

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string all;
    all.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        all += piece;
    return all;
}

// The data size a header needs, as the check computes it.
std::uint64_t needed(std::uint32_t width, std::uint32_t height, int depth = 8, int colour = 6, bool interlaced = false)
{
    return GE::png_image_data_size(GE::Png_header{width, height, depth, colour, interlaced});
}

struct Image_loading : ::testing::Test {
    std::shared_ptr<test::Test_app> app = test::make_test_app(100, 100);
    test::Scratch_folder scratch{"images"};
    void TearDown() override { app->cache.clear_textures(); }

    // The error message of loading bytes as "<name>" through the texture cache, or "" when it loads
    // (then the cache is emptied).
    std::string load(const std::string& name, const std::string& bytes)
    {
        const auto file = (scratch / name).string();
        test::write_bytes(file, bytes);
        try {
            app->cache.get_texture(app->renderer, file);
        } catch (const GE::GE_runtime_error& e) {
            return e.what();
        }
        // The next load of the same name decodes again.
        app->cache.clear_textures();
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

// The size of the image data is what the check holds every file to: for each kind of pixels,
// interlaced or not, the decoder takes exactly that much and the check refuses a byte more or less.
TEST_F(Image_loading, image_data_of_exactly_the_size_the_header_needs_loads_and_a_byte_more_or_less_is_refused)
{
    const struct {
        int depth, colour;
    } kinds[] = {{1, 0}, {2, 0}, {4, 0}, {8, 0}, {16, 0}, {8, 2}, {16, 2}, {1, 3},
                 {2, 3}, {4, 3}, {8, 3},  {8, 4}, {16, 4}, {8, 6}, {16, 6}};
    const struct {
        std::uint32_t width, height;
    } sizes[] = {{1, 1}, {3, 5}, {9, 9}, {16, 7}, {33, 2}};
    EXPECT_EQ(needed(3, 5, 1, 0, false), 10u) << "a filter byte and one byte of bits a row";
    EXPECT_EQ(needed(9, 9, 8, 6, true), 2u * 9 + 2 * 5 + 1 * 13 + 3 * 9 + 2 * 21 + 5 * 17 + 4 * 37)
        << "Adam7's seven passes, each row with its filter byte";
    for (const auto& kind : kinds) {
        for (const auto& size : sizes) {
            for (const int interlace : {0, 1}) {
                SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + ", depth " +
                             std::to_string(kind.depth) + ", colour type " + std::to_string(kind.colour) +
                             (interlace ? ", interlaced" : ""));
                const std::uint64_t data = needed(size.width, size.height, kind.depth, kind.colour, interlace != 0);
                EXPECT_EQ(load("exact.png", zero_png(size.width, size.height, data, kind.depth, kind.colour, interlace)),
                          "");
                EXPECT_EQ(load("short.png", zero_png(size.width, size.height, data - 1, kind.depth, kind.colour,
                                                     interlace)),
                          prefix("short.png") + "its image data is cut short");
                EXPECT_EQ(load("long.png", zero_png(size.width, size.height, data + 1, kind.depth, kind.colour,
                                                    interlace)),
                          prefix("long.png") + "its image data unpacks to more than the " + std::to_string(size.width) +
                              " x " + std::to_string(size.height) + " pixels of its header need");
            }
        }
    }
}

// A 120-byte PNG whose image data claimed 536 MB took 13 s to be refused: the decoder read past
// the end and inflated what its buffer held. Every chunk is now walked before the decoder starts.
TEST_F(Image_loading, a_png_with_a_chunk_past_the_end_a_bad_checksum_or_data_beyond_its_size_is_refused_before_decoding)
{
    const std::string real = real_png(scratch.path(), 16, 9);
    const auto idat = real.find("IDAT") - 4;
    std::string claims_536_mb = real;
    claims_536_mb.replace(idat, 4, big_endian(0x20000000u));
    std::string flipped = real;
    flipped[idat + 10] = static_cast<char>(flipped[idat + 10] ^ 0x40);
    const std::string header = png_header(16, 9);
    const std::string iend = chunk("IEND", "");
    const std::string pixels = chunk("IDAT", deflated(std::string(needed(16, 9), '\0')));
    const std::string lots_of_zeros = deflated(std::string(5 * 1024 * 1024, '\0'));
    const std::string huge_claim = " claims 536870912 bytes, past the end of the file";
    const struct {
        const char* what;
        std::string bytes;
        std::string error;  // after the prefix; "" when it loads
    } cases[] = {
        {"the whole picture", header + pixels + iend, ""},
        {"image data claiming 536 MB", claims_536_mb,
         "the file is cut short or damaged: its chunk \"IDAT\" at byte 33" + huge_claim},
        {"the same cut in its image data", claims_536_mb.substr(0, 120),
         "the file is cut short or damaged: its chunk \"IDAT\" at byte 33" + huge_claim},
        {"a chunk claiming more than 31 bits", header + big_endian(0xFFFFFFF0u) + "tEXt" + std::string(64, 'x'),
         "the file is cut short or damaged: its chunk \"tEXt\" at byte 33 claims 4294967280 bytes, past the end of "
         "the file"},
        {"a chunk one byte longer than the file", header + big_endian(20) + "tEXt" + std::string(23, 'x'),
         "the file is cut short or damaged: its chunk \"tEXt\" at byte 33 claims 20 bytes, past the end of the file"},
        {"a flipped bit", flipped, "the file is damaged: its chunk \"IDAT\" at byte 33 fails its checksum"},
        {"no IEND", header + pixels, "the file is cut short (it has no IEND chunk)"},
        {"no image data", header + iend, "the file has no image data"},
        {"16 MB of zeros for 16 x 9 pixels", header + chunk("IDAT", deflated(std::string(16u << 20, '\0'))) + iend,
         "its image data unpacks to more than the 16 x 9 pixels of its header need"},
        {"image data that does not inflate", header + chunk("IDAT", std::string(40, '\xA5')) + iend,
         "its image data is damaged (incorrect header check)"},
        {"16 bits a channel at 4096 x 4096", png_header(4096, 4096, 16) + pixels + iend,
         "its pixels unpack to 128 MB, more than the 80 MB the game takes"},
        {"a colour type that does not exist", png_header(16, 9, 8, 5) + pixels + iend,
         "its header names no known kind of pixels"},
        {"no pixels", png_header(0, 9) + pixels + iend, "the header says 0 x 9 pixels"},
        {"5 MB of text", header + chunk("tEXt", "Comment" + std::string(1, '\0') + std::string(5 << 20, 'x')) +
                             pixels + iend,
         "more than 4 MB of text and other data besides the picture"},
        {"compressed text of 5 MB", header + chunk("zTXt", "Comment" + std::string(2, '\0') + lots_of_zeros) + pixels + iend,
         "its text and other data besides the picture unpack to more than 4 MB"},
        {"a compressed colour profile of 5 MB",
         header + chunk("iCCP", "icc" + std::string(2, '\0') + lots_of_zeros) + pixels + iend,
         "its text and other data besides the picture unpack to more than 4 MB"},
        {"compressed international text of 5 MB",
         header + chunk("iTXt", "Comment" + std::string("\0\1\0en\0\0", 7) + lots_of_zeros) + pixels + iend,
         "its text and other data besides the picture unpack to more than 4 MB"},
        {"a little compressed text and data in many chunks",
         header + chunk("zTXt", "Comment" + std::string(2, '\0') + deflated("made here")) +
             chunk("IDAT", pixels.substr(8, 10)) + chunk("IDAT", pixels.substr(18, pixels.size() - 22)) + iend,
         ""},
        {"data after IEND", header + pixels + iend + "trailing bytes", ""},
        {"65536 chunks in all", header + repeated(chunk("tuRk", ""), 65533) + pixels + iend, ""},
        {"65537 chunks in all", header + repeated(chunk("tuRk", ""), 65534) + pixels + iend, "more than 65536 chunks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load("picture.png", c.bytes), c.error.empty() ? "" : prefix("picture.png") + c.error);
    }
}

// A damaged icon ended the start: only the decoder's own errors were taken as a missing icon.
// The game can do without one: any refusal is a warning that names the file.
TEST_F(Image_loading, a_window_icon_that_is_refused_is_a_warning_and_the_game_goes_on)
{
    const std::string real = real_png(scratch.path(), 16, 16);
    std::string flipped = real;
    flipped[real.find("IDAT") + 6] = static_cast<char>(flipped[real.find("IDAT") + 6] ^ 0x40);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"a damaged file", flipped}, {"not a PNG", "GIF89a"}, {"too large", png_header(5000, 5000)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = (scratch / "icon.png").string();
        test::write_bytes(file, c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(GE::set_window_icon(app->window, file));
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(warning.rfind("warning: no window icon (" + prefix("icon.png"), 0), 0u) << warning;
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
                    renderer->cache().get_texture(*renderer, file);
                } catch (const GE::GE_runtime_error& e) {
                    error = e.what();
                }
            },
            {scratch / "fifo.png"}));
        EXPECT_EQ(error, prefix(name) + "the file is missing, unreadable or not a regular file");
    }
}

}  // namespace
