#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Control.h"

namespace game {

// One star-sign page of the star map: its nebula and figure, the battle buttons (its only
// children, in table order, each named by its battle id) and the links between them.
class SignPage : public engine::Control {
public:
    SignPage(const std::string& sign_name, engine::ImagePtr picture);
    const char* type_name() const override { return "SignPage"; }

    std::vector<engine::Button*> buttons() const;
    void draw(engine::Renderer& r) const override;

private:
    engine::ImagePtr m_picture;
};

}  // namespace game
