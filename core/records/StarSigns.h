#pragma once
#include <array>
#include <string_view>

namespace game {

// The twelve pages of the star map in ring order: page i's right neighbour is page i + 1,
// and page 11's is page 0. A battle's `star_sign_id` names one of them.
inline constexpr int star_sign_count = 12;
inline constexpr std::array<std::string_view, star_sign_count> star_sign_names{
    "蜂后座", "螳臂座", "甲蜕座", "蛛网座", "萤火座", "蝶翼座",
    "蝎尾座", "蜻蜓座", "蚁丘座", "蝉鸣座", "飞蛾座", "虫皇座"};

// Position of the page of that name in the ring, or -1.
inline int star_sign_index(std::string_view name) {
    for (int i = 0; i < star_sign_count; ++i)
        if (star_sign_names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

}  // namespace game
