#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// The middle value; the mean of the two middle values for an even count; 0 for no values.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

inline double seconds_between(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// Seconds taken by count calls of action, back to back.
template <class Action>
double time_calls(int count, Action&& action)
{
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i)
        action();
    return seconds_between(start, Clock::now());
}

}  // namespace bench
