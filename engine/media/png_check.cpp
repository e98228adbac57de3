#include "engine/media/png_check.hpp"

#include "engine/base/errors.hpp"

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

#include <algorithm>
#include <array>

namespace GE {

namespace {

// Far more than any picture of the game needs, and small enough that decoding stays quick.
constexpr std::uint32_t max_image_side = 4096;
// Text, colour profiles and the like: a real file carries a few KB; the game shows none of it.
constexpr std::uint64_t max_metadata_bytes = 4u * 1024 * 1024;
constexpr std::uint64_t max_image_data_bytes = 80u * 1024 * 1024;
// Encoders write image data in pieces of 8 KB or more: millions of tiny chunks only cost time.
constexpr std::size_t max_chunks = 65536;
// A chunk's length field has 31 bits.
constexpr std::uint32_t max_chunk_length = 0x7FFFFFFFu;

std::uint32_t big_endian(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::string side_text(std::uint32_t width, std::uint32_t height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

struct Chunk_view {
    std::string_view type;
    std::string_view data;
    std::size_t at = 0;  // where its length field starts
};

std::string chunk_name(const Chunk_view& chunk)
{
    std::string name;
    for (const char c : chunk.type)
        name += (c >= 0x21 && c < 0x7F) ? c : '?';
    return "chunk \"" + name + "\" at byte " + std::to_string(chunk.at);
}

#ifndef __EMSCRIPTEN__

// Unpacks one zlib stream fed in pieces, counting what comes out without keeping it.
class Inflate_count {
public:
    // The chunks' checksums already cover every byte, and the decoder checks the stream's own
    // checksum: counting skips it (it was a third of the count's cost).
    Inflate_count() { ok = inflateInit(&stream) == Z_OK && inflateValidate(&stream, 0) == Z_OK; }
    Inflate_count(const Inflate_count&) = delete;
    Inflate_count& operator=(const Inflate_count&) = delete;
    ~Inflate_count() { inflateEnd(&stream); }

    // Feeds `input` until it is used up, the stream ends or more than `limit` bytes came out in
    // all. False when the stream is damaged.
    bool feed(std::string_view input, std::uint64_t limit)
    {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream.avail_in = static_cast<uInt>(input.size());
        // A full scratch buffer may leave output waiting even when all the input is taken.
        while (ok && !ended && count <= limit) {
            stream.next_out = scratch.data();
            stream.avail_out = static_cast<uInt>(scratch.size());
            const int status = inflate(&stream, Z_NO_FLUSH);
            count += scratch.size() - stream.avail_out;
            ended = status == Z_STREAM_END;
            // Z_BUF_ERROR only says no progress was possible: more input is needed.
            ok = status == Z_OK || status == Z_STREAM_END || (status == Z_BUF_ERROR && stream.avail_in == 0);
            if (stream.avail_in == 0 && stream.avail_out != 0)
                break;
        }
        return ok;
    }

    bool has_ended() const { return ended; }
    std::uint64_t unpacked() const { return count; }
    const char* why() const { return stream.msg ? stream.msg : "damaged data"; }

private:
    z_stream stream{};
    std::array<Bytef, 64 * 1024> scratch;  // written before it is read: not cleared
    std::uint64_t count = 0;
    bool ok = false;
    bool ended = false;
};

std::uint32_t checksum(const Chunk_view& chunk)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.type.data()), 4);
    // crc32 takes at most 4 GB a call; a chunk is at most 2 GB.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.data.data()), static_cast<uInt>(chunk.data.size()));
    return static_cast<std::uint32_t>(crc);
}

// Where the compressed part of a metadata chunk starts, or npos when it has none.
std::size_t compressed_start(const Chunk_view& chunk)
{
    const std::string_view data = chunk.data;
    const std::size_t keyword_end = data.find('\0');
    if (keyword_end == std::string_view::npos)
        return std::string_view::npos;
    // zTXt and iCCP: keyword, NUL, method, stream.
    if (chunk.type == "zTXt" || chunk.type == "iCCP")
        return keyword_end + 2 <= data.size() ? keyword_end + 2 : std::string_view::npos;
    // iTXt: keyword, NUL, compressed flag, method, language, NUL, translated keyword, NUL, text.
    if (chunk.type != "iTXt" || keyword_end + 3 > data.size() || data[keyword_end + 1] == 0)
        return std::string_view::npos;
    const std::size_t language_end = data.find('\0', keyword_end + 3);
    if (language_end == std::string_view::npos)
        return std::string_view::npos;
    const std::size_t translated_end = data.find('\0', language_end + 1);
    return translated_end == std::string_view::npos ? std::string_view::npos : translated_end + 1;
}

#endif

}  // namespace

[[noreturn]] void refuse_image(const std::string& file, const std::string& why)
{
    throw GE_runtime_error("Cannot load the image \"" + file + "\": " + why, file);
}

Png_header read_png_header(const std::string& file, std::string_view bytes)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 33 || bytes.compare(0, 8, std::string_view(signature, 8)) != 0 ||
        big_endian(bytes, 8) != 13 || bytes.compare(12, 4, "IHDR") != 0)
        refuse_image(file, "not a PNG file");
    Png_header header;
    header.width = big_endian(bytes, 16);
    header.height = big_endian(bytes, 20);
    header.bit_depth = static_cast<unsigned char>(bytes[24]);
    header.color_type = static_cast<unsigned char>(bytes[25]);
    header.interlaced = bytes[28] != 0;
    if (header.width > max_image_side || header.height > max_image_side)
        refuse_image(file, side_text(header.width, header.height) + " pixels, more than the " +
                               side_text(max_image_side, max_image_side) + " the game can use");
    if (header.width == 0 || header.height == 0)
        refuse_image(file, "the header says " + side_text(header.width, header.height) + " pixels");
    return header;
}

std::uint64_t png_image_data_size(const Png_header& header)
{
    // Samples per pixel for each colour type; 0 for types that do not exist.
    static const int channels[] = {1, 0, 3, 1, 2, 0, 4};
    const int samples = header.color_type >= 0 && header.color_type < 7 ? channels[header.color_type] : 0;
    const std::uint64_t bits = static_cast<std::uint64_t>(samples) * static_cast<std::uint64_t>(header.bit_depth);
    if (bits == 0)
        return 0;
    // One filter byte, then the row's bits rounded up to whole bytes.
    const auto rows = [bits](std::uint64_t width, std::uint64_t height) {
        return width == 0 || height == 0 ? 0 : height * (1 + (width * bits + 7) / 8);
    };
    const std::uint64_t width = header.width;
    const std::uint64_t height = header.height;
    if (!header.interlaced)
        return rows(width, height);
    // Adam7: seven passes, each a smaller picture of its own (origin and step on each axis).
    static const int passes[7][4] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                     {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
    std::uint64_t total = 0;
    for (const auto& pass : passes) {
        const auto count = [](std::uint64_t size, int start, int step) {
            return size > static_cast<std::uint64_t>(start) ? (size - static_cast<std::uint64_t>(start) + static_cast<std::uint64_t>(step) - 1) / static_cast<std::uint64_t>(step) : 0;
        };
        total += rows(count(width, pass[0], pass[1]), count(height, pass[2], pass[3]));
    }
    return total;
}

void check_png_chunks(const std::string& file, std::string_view bytes, const Png_header& header)
{
    const std::uint64_t needed = png_image_data_size(header);
    if (needed == 0)
        refuse_image(file, "its header names no known kind of pixels");
    // As much as the largest file holds stored: more (16-bit channels at the largest size) takes
    // the decoder about a second and gives the game nothing it can show.
    if (needed > max_image_data_bytes)
        refuse_image(file, "its pixels unpack to " + std::to_string(needed / (1024 * 1024)) + " MB, more than the " +
                               std::to_string(max_image_data_bytes / (1024 * 1024)) + " MB the game takes");
#ifndef __EMSCRIPTEN__
    Inflate_count image_data;
    std::uint64_t metadata_unpacked = 0;
#endif
    std::uint64_t metadata = 0;
    bool image_data_seen = false;
    std::size_t at = 8;
    for (std::size_t chunks = 1;; ++chunks) {
        if (chunks > max_chunks)
            refuse_image(file, "more than " + std::to_string(max_chunks) + " chunks");
        if (bytes.size() - at < 12)
            refuse_image(file, "the file is cut short (it has no IEND chunk)");
        const std::uint32_t length = big_endian(bytes, at);
        Chunk_view chunk{bytes.substr(at + 4, 4), {}, at};
        if (length > max_chunk_length || length > bytes.size() - at - 12)
            refuse_image(file, "the file is cut short or damaged: its " + chunk_name(chunk) + " claims " +
                                   std::to_string(length) + " bytes, past the end of the file");
        chunk.data = bytes.substr(at + 8, length);
#ifndef __EMSCRIPTEN__
        if (checksum(chunk) != big_endian(bytes, at + 8 + length))
            refuse_image(file, "the file is damaged: its " + chunk_name(chunk) + " fails its checksum");
#endif
        at += 12 + static_cast<std::size_t>(length);
        if (chunk.type == "IEND")
            break;
        if (chunk.type == "IDAT") {
            image_data_seen = true;
#ifndef __EMSCRIPTEN__
            // One more byte than needed is enough to know there is too much.
            if (!image_data.feed(chunk.data, needed))
                refuse_image(file, std::string("its image data is damaged (") + image_data.why() + ")");
            if (image_data.unpacked() > needed)
                refuse_image(file, "its image data unpacks to more than the " +
                                       side_text(header.width, header.height) + " pixels of its header need");
#endif
            continue;
        }
        metadata += length;
        if (metadata > max_metadata_bytes)
            refuse_image(file, "more than " + std::to_string(max_metadata_bytes / (1024 * 1024)) +
                                   " MB of text and other data besides the picture");
#ifndef __EMSCRIPTEN__
        // Compressed text and colour profiles are unpacked by the decoder too.
        if (const std::size_t start = compressed_start(chunk); start != std::string_view::npos) {
            Inflate_count text;
            text.feed(chunk.data.substr(start), max_metadata_bytes - metadata_unpacked);
            metadata_unpacked += text.unpacked();
            if (metadata_unpacked > max_metadata_bytes)
                refuse_image(file, "its text and other data besides the picture unpack to more than " +
                                       std::to_string(max_metadata_bytes / (1024 * 1024)) + " MB");
        }
#endif
    }
    if (!image_data_seen)
        refuse_image(file, "the file has no image data");
#ifndef __EMSCRIPTEN__
    if (!image_data.has_ended() || image_data.unpacked() < needed)
        refuse_image(file, "its image data is cut short");
#endif
}

}  // namespace GE
