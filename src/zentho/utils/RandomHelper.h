#pragma once

#include "platform/Services.h"

#include <cmath>
#include <utility>
#include <vector>

namespace zentho::utils {

class RandomHelper {
public:
    // Swaps every index with one drawn from the whole list. Not an unbiased shuffle, but the one
    // the game's balance was tuned with.
    template <class T> static std::vector<T>& shuffle(std::vector<T>& list) {
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto j = static_cast<std::size_t>(std::floor(n * platform::Services::random().next()));
            if (j >= n) j = n - 1;
            std::swap(list[i], list[j]);
        }
        return list;
    }
};

} // namespace zentho::utils
