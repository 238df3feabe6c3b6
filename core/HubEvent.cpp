#include "core/HubEvent.h"

namespace game {

bool EventRegistry::emit(const std::string& name, const nlohmann::json& args, ArgContext& ctx, std::string& error) {
    auto it = m_emitters.find(name);
    if (it == m_emitters.end()) {
        error = "no event named " + name;
        return false;
    }
    return it->second(args, ctx, error);
}

std::vector<std::string> EventRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : m_emitters) out.push_back(k);
    return out;
}

}  // namespace game
