#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "core/Backups.h"
#include "core/SlideInPanel.h"
#include "shop/ShopParts.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// `SaveCare`, from the settings: the rotating backups with their time and star coins, each
// restorable; "导出存档" puts the whole save as one line on the clipboard and in a file of the
// data directory; "导入存档" reads such a line from the clipboard or that file. A restore or
// an import is checked whole, shows what it would replace and asks first; it then replaces
// every table in one commit and `reload` brings the main scene up on the new save.
class SaveCarePanel : public SlideInPanel {
public:
    static constexpr int max_rows = 8;

    SaveCarePanel(const ShopParts& parts, Backups& backups, std::function<void()> reload);
    const char* type_name() const override { return "SaveCarePanel"; }

    // The text export wrote (also for the driver).
    std::string export_save();
    // Checks `text` and asks to confirm; false with the reason on the status line.
    bool offer_import(const std::string& text);
    void import_from_clipboard_or_file();
    void confirm();
    void cancel();
    std::string export_path() const;
    // The status line: what the last action did or why it was refused.
    const std::string& status() const;

protected:
    void on_opened() override { refresh(); }

private:
    ShopParts m_parts;
    void build();
    void refresh();
    void write_confirm_text();
    void offer(const SaveBundle& bundle, const std::string& what);
    void say(const std::string& text);
    void show_confirm(bool shown);

    Backups& m_backups;
    std::function<void()> m_reload;
    std::vector<engine::Button*> m_rows;
    std::vector<BackupInfo> m_listed;
    engine::Label* m_status = nullptr;
    engine::Label* m_rows_note = nullptr;  // under the last row while more will come
    engine::Panel* m_confirm = nullptr;
    engine::Panel* m_confirm_shadow = nullptr;
    engine::Label* m_confirm_text = nullptr;
    std::optional<SaveBundle> m_pending;
    std::string m_pending_what;
};

}  // namespace game
