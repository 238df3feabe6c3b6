#include "engine/ui/Container.h"

namespace engine {

void Container::note_controls() {
    m_controls.clear();
    for (auto& c : children())
        if (auto* ctl = dynamic_cast<Control*>(c.get())) m_controls.push_back(ctl);
}

std::vector<Control*> Container::laid_out_children() const {
    std::vector<Control*> out;
    for (Control* c : m_controls)
        if (c->visible && !c->is_queued_for_deletion()) out.push_back(c);
    return out;
}

std::vector<Container::Seen> Container::snapshot() const {
    std::vector<Seen> out;
    for (Control* c : laid_out_children()) out.push_back({c, c->size});
    return out;
}

bool Container::same(const std::vector<Seen>& now) const {
    if (now.size() != m_seen.size() || !(m_seen_size == size)) return false;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].node != m_seen[i].node || !(now[i].size == m_seen[i].size)) return false;
    return true;
}

void Container::layout() {
    // Moving children never adds or removes any, but guard against a subclass that does.
    if (m_in_layout) return;
    m_in_layout = true;
    arrange(laid_out_children());
    m_seen = snapshot();
    m_seen_size = size;
    m_in_layout = false;
}

void Container::process(double dt) {
    // The same test as same(snapshot()), without building the lists every frame.
    bool unchanged = m_seen_size == size;
    std::size_t i = 0;
    for (Control* ctl : m_controls) {
        if (!unchanged) break;
        if (!ctl->visible || ctl->is_queued_for_deletion()) continue;
        unchanged = i < m_seen.size() && m_seen[i].node == ctl && m_seen[i].size == ctl->size;
        ++i;
    }
    if (!unchanged || i != m_seen.size()) layout();
}

}  // namespace engine
