#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace GE {

// A limit on the bytes of pixels that a kind of picture (images, rendered text) may hold at once.
// Each picture takes a share while it lives; the share goes back when its last holder lets go,
// even after the budget itself is gone.
class Pixel_budget {
public:
    using Share = std::shared_ptr<const void>;

    explicit Pixel_budget(std::size_t limit_bytes);

    // A share of `bytes` for the picture named `holder`, or null when they would take the
    // pictures held past the limit.
    Share take(std::size_t bytes, const std::string& holder = "");
    std::size_t used() const;
    std::size_t limit() const;
    // The name whose pictures hold the most bytes now; empty when none is held.
    std::string largest_holder() const;

private:
    struct State {
        std::size_t limit;
        std::size_t used = 0;
        std::map<std::string, std::size_t> holders;
    };
    std::shared_ptr<State> state;
};

// The bytes of a picture of width x height pixels at four bytes a pixel, as it is uploaded.
std::size_t picture_bytes(std::size_t width, std::size_t height);

// "12 MB" for a count of bytes, rounded up.
std::string megabytes(std::size_t bytes);

}  // namespace GE
