#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"

namespace engine {

// A named set of picture strips; a picture is found by strip name and 0-based frame.
class Atlas {
public:
    explicit Atlas(std::string name = "") : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    void add_strip(const std::string& strip, std::vector<ImagePtr> frames);
    void add_frame(const std::string& strip, ImagePtr frame);
    bool has_strip(const std::string& strip) const;
    int frame_count(const std::string& strip) const;
    // Null when the strip or the frame does not exist.
    ImagePtr frame(const std::string& strip, int index) const;
    std::vector<std::string> strip_names() const;

private:
    std::string m_name;
    std::map<std::string, std::vector<ImagePtr>> m_strips;
};

}  // namespace engine
