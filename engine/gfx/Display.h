#pragma once
#include <string>

namespace engine {

// Starts SDL's video and checks that it reaches a real screen. False with a one-line
// reason when there is none (no X or Wayland server, or only a screenless driver that
// nobody chose on purpose). Cheap: nothing is drawn or made.
bool check_display(std::string& error);

// An error dialog for a player who started the game from a menu and sees no terminal.
// Does nothing where no dialog can be shown.
void show_error_box(const std::string& title, const std::string& text);

}  // namespace engine
