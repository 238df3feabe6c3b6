#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"

namespace engine {

// A named set of picture strips; a picture is found by strip name and 0-based frame.
// A strip may be declared with a painter instead of pictures: each frame is painted the
// first time someone asks for it, or earlier by a worker (paint_ahead). Painting is safe
// from several threads at once; a frame asked for while a worker paints it waits for
// that painting, so a frame is never seen missing. A painted frame nobody uses any more
// can be let go (release_idle) and is painted again, the same, when next asked for.
class Atlas {
public:
    using FramePainter = std::function<ImagePtr(int index)>;
    using FrameDeriver = std::function<ImagePtr(const Image& source)>;

    explicit Atlas(std::string name = "") : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    void add_strip(const std::string& strip, std::vector<ImagePtr> frames);
    void add_frame(const std::string& strip, ImagePtr frame);
    // `count` frames, each painted on first use. Replaces a strip of the same name; a strip
    // of no frames is not added.
    void add_painted_strip(const std::string& strip, int count, FramePainter paint);
    // One frame per frame of `source` (declared before), made from it on first use.
    void add_derived_strip(const std::string& strip, const std::string& source, FrameDeriver derive);
    bool has_strip(const std::string& strip) const;
    int frame_count(const std::string& strip) const;
    // Null when the strip or the frame does not exist.
    ImagePtr frame(const std::string& strip, int index) const;
    std::vector<std::string> strip_names() const;

    using StripFilter = std::function<bool(const std::string& strip)>;
    // Every frame not painted yet (of the strips `wanted` accepts, all when it is empty), as
    // jobs a worker may run in any order or in parallel.
    std::vector<std::function<void()>> paint_jobs(const StripFilter& wanted = {}) const;
    // How many frames are painted now (declared pictures included).
    int painted_count() const;
    // Lets go of painted frames that nobody but the atlas held or asked for since the
    // previous call; returns the bytes of pixels let go. Call it now and then (seconds
    // apart) from the thread that draws.
    std::size_t release_idle() const;

private:
    struct Strip;
    std::string m_name;
    // Shared so a derived strip can hold its source, and copies of the atlas share pictures.
    std::map<std::string, std::shared_ptr<Strip>> m_strips;
};

}  // namespace engine
