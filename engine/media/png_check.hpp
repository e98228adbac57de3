#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace GE {

// What a PNG's header says, read before anything is decoded.
struct Png_header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bit_depth = 0;
    int color_type = 0;
    bool interlaced = false;
};

// Throws GE_runtime_error: Cannot load the image "<file>": <why>.
[[noreturn]] void refuse_image(const std::string& file, const std::string& why);

// The header of the PNG in `bytes`. Throws GE_runtime_error naming the file when the bytes are not
// a PNG or claim more than 4096 pixels a side.
Png_header read_png_header(const std::string& file, std::string_view bytes);

// Walks every chunk before the decoder sees the file: each one inside the file and with its
// checksum right, an IEND at the end, at most a few MB of metadata, and image data that unpacks to
// exactly what the header's size needs (counted, never kept). So the decoder's work is bounded by
// the picture's size, whatever the file claims. Throws GE_runtime_error naming the file.
void check_png_chunks(const std::string& file, std::string_view bytes, const Png_header& header);

// The bytes of image data (filter bytes included) that a picture of this header unpacks to.
std::uint64_t png_image_data_size(const Png_header& header);

}  // namespace GE
