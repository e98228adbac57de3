#pragma once

#include "engine/display/display_object_container.hpp"

#include <SDL.h>

#include <string>
#include <vector>

namespace test {

// A leaf that records the parent position it was last drawn with and, given a log, its id on
// every draw.
class Probe : public GE::Display_object {
public:
    explicit Probe(const std::string& name, SDL_FRect rect = {}, std::vector<std::string>* draws = nullptr)
        : GE::Display_object(name, rect), log(draws)
    {
    }
    void draw(float px, float py) override
    {
        parent_x = px;
        parent_y = py;
        if (log)
            log->push_back(id);
    }
    using GE::Display_object::draw;

    float parent_x = -1.0f;
    float parent_y = -1.0f;

private:
    std::vector<std::string>* log;
};

// A container that reports a fixed size, standing in for a screen or another sized parent.
class Sized_container : public GE::Display_object_container {
public:
    explicit Sized_container(float w = 800.0f, float h = 600.0f) : fixed_w(w), fixed_h(h) {}
    float get_width() const override { return fixed_w; }
    float get_height() const override { return fixed_h; }

private:
    float fixed_w;
    float fixed_h;
};

}  // namespace test
