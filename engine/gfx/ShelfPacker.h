#pragma once
#include <vector>

namespace engine {

// Places rectangles in a fixed area row by row ("shelves"): a rectangle goes on the
// lowest shelf tall enough that does not waste much of its height, or opens a new shelf.
// Space is only given back all at once (reset), which suits pages rebuilt as a whole.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : m_width(width), m_height(height) {}

    struct Spot {
        int x = 0, y = 0;
    };
    // False when the rectangle does not fit anywhere.
    bool place(int w, int h, Spot& out);
    void reset();
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Area handed out since the last reset.
    long long used_area() const { return m_used; }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;  // x: where the next rectangle on it goes
    };
    int m_width, m_height;
    int m_bottom = 0;  // top of the space no shelf holds yet
    long long m_used = 0;
    std::vector<Shelf> m_shelves;
};

}  // namespace engine
