/*
 * Lets the player export the save, import one or go back to a backup. A backup row, the clipboard
 * and the export file all lead to offer(), which checks the bundle, keeps it in m_pending and
 * opens the confirm dialog. From there confirm() applies it and cancel() drops it; nothing is
 * written to the save before confirm(). The backup list in m_listed is read again at each opening,
 * and results and refusals go to one status line.
 */
#include "shop/SaveCarePanel.h"

#include "art/ArtSet.h"
#include "core/DataFiles.h"
#include "core/LayoutKit.h"
#include "core/Ledger.h"
#include "core/LocalMinute.h"
#include "core/NumberFormat.h"
#include "core/SaveStore.h"
#include "core/SoundManager.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/SaveImport.h"

namespace game {

namespace {
constexpr double care_x = 45, care_y = 250, care_w = 660, row_h = 76, care_rows_top = 96;
// Heading space, eight rows and the action area: 96 + 8 x 76 + 230 = 934. A change of max_rows
// moves the buttons and the panel's end along with it.
constexpr double care_h = care_rows_top + SaveCarePanel::max_rows * row_h + 230;
constexpr const char* export_file = data_file::save_export;

SlideInPanel::Layout care_layout() { return {110, 110, {care_x, care_y, care_w, care_h}}; }
}  // namespace

SaveCarePanel::SaveCarePanel(const ShopParts& parts, Backups& backups, std::function<void()> reload)
    : SlideInPanel(parts.art, parts.sound, {"SaveCare", "SaveCareShadow", "SaveCareTitle", "SaveCareMainSection"},
                   care_layout()),
      m_parts(parts),
      m_backups(backups),
      m_reload(std::move(reload)) {
    // The widgets must exist before the display callback is connected, since refresh() and
    // write_confirm_text() write straight into them.
    build();
    parts.ledger.on_display_change(life(), [this] {
        refresh();
        write_confirm_text();
    });
}

std::string SaveCarePanel::export_path() const { return m_parts.tables.paths().path_of(export_file); }

void SaveCarePanel::build() {
    const ArtSet& art = m_parts.art;
    add_ribbon(art.ui.frame("save_card", 0), "存档");
    // On the panel's own corner, clear of the shop button that the title row would meet.
    add_close_button("SaveCareCloseButton", {care_w - 84, 12}, main_section());

    auto* heading = main_section()->add<engine::Label>("BackupsHeading", "自动备份（点击恢复）", 30);
    heading->set_rect({36, 30, 560, 50});
    heading->style.color = palette::muted;
    // All rows are made once, hidden; refresh() fills and shows as many as there are backups.
    for (int i = 0; i < max_rows; ++i) {
        auto* row = main_section()->add<engine::Button>("RestoreBackup" + std::to_string(i), "", engine::Vec2{588, row_h - 12});
        row->position = {36, care_rows_top + i * row_h};
        style_plain_button(*row, art);
        row->visible = false;
        // The row remembers its index, not a backup, so a press restores whatever m_listed holds
        // at that place by then. The bounds check covers a list that has become shorter.
        row->pressed.connect(life(), [this, i] {
            if (i >= static_cast<int>(m_listed.size())) return;
            // The backup's content is fetched only at the press, so it may have become unreadable
            // since it was listed.
            auto bundle = m_backups.bundle_of(m_listed[static_cast<std::size_t>(i)]);
            if (!bundle) return say("这份备份已无法读取");
            offer(*bundle, "恢复 " + local_minute_text(m_listed[static_cast<std::size_t>(i)].time) + " 的备份");
        });
        m_rows.push_back(row);
    }
    m_rows_note = main_section()->add<engine::Label>("BackupsNote", "每五分钟自动备份，并保留一小时、一天、一周前的存档", 24);
    m_rows_note->style.color = palette::muted;
    m_rows_note->visible = false;
    // Placed below the full eight rows, at 96 + 608 + 10 = 714, so the buttons stay put however
    // few backups are shown.
    const double actions_y = care_rows_top + max_rows * row_h + 10;
    auto* exporter = main_section()->add<engine::Button>("ExportSaveButton", "导出存档", engine::Vec2{280, 84});
    exporter->position = {36, actions_y};
    style_accent_button(*exporter, art);
    exporter->pressed.connect(life(), [this] { export_save(); });
    auto* importer = main_section()->add<engine::Button>("ImportSaveButton", "导入存档", engine::Vec2{280, 84});
    importer->position = {344, actions_y};
    style_gold_button(*importer, art);
    importer->pressed.connect(life(), [this] { import_from_clipboard_or_file(); });
    m_status = main_section()->add<engine::Label>("SaveCareStatus", "", 26);
    m_status->set_rect({36, actions_y + 96, 588, 100});
    m_status->wrap = true;  // a refusal names its reason, which can be long
    m_status->style.color = palette::text;

    // The confirm is a dialog of its own: the panel behind it dims and takes no presses, and a
    // back request cancels only the confirm.
    m_confirm_shadow = layout_kit::backdrop(*this, "ConfirmSaveShadow");
    m_confirm_shadow->canvas_layer = 11;
    m_confirm_shadow->visible = false;
    // Goes through cancel() so that the pending save is dropped together with the dialog.
    m_confirm_shadow->on_back = [this] { cancel(); };
    m_confirm = add<engine::Panel>("ConfirmSave", engine::Vec2{620, 360}, palette::panel);
    style_panel(*m_confirm);
    m_confirm->fill = engine::Color(10, 22, 52, 255);
    m_confirm->position = {65, 480};
    m_confirm->canvas_layer = 11;
    m_confirm->mouse_filter = MouseFilter::Stop;
    m_confirm->visible = false;
    m_confirm_text = m_confirm->add<engine::Label>("ConfirmSaveText", "", 30);
    m_confirm_text->set_rect({30, 20, 560, 200});
    m_confirm_text->wrap = true;  // the two save summaries are longer than the panel is wide
    m_confirm_text->style.color = palette::text;
    auto* yes = m_confirm->add<engine::Button>("ConfirmSaveButton", "确认替换", engine::Vec2{250, 84});
    yes->position = {30, 250};
    style_gold_button(*yes, art);
    yes->pressed.connect(life(), [this] { confirm(); });
    auto* no = m_confirm->add<engine::Button>("CancelSaveButton", "取消", engine::Vec2{250, 84});
    no->position = {340, 250};
    style_plain_button(*no, art);
    no->pressed.connect(life(), [this] { cancel(); });
}

void SaveCarePanel::refresh() {
    m_listed = m_backups.list();
    // There are only max_rows buttons; entries past that are cut, in the order list() gives them.
    if (m_listed.size() > max_rows) m_listed.resize(max_rows);
    for (int i = 0; i < max_rows; ++i) {
        auto* row = m_rows[static_cast<std::size_t>(i)];
        row->visible = i < static_cast<int>(m_listed.size());
        if (!row->visible) continue;
        const BackupInfo& b = m_listed[static_cast<std::size_t>(i)];
        row->text = local_minute_text(b.time) + "   星币 " + m_parts.ledger.number_text(b.star_coin);
    }
    const int shown = static_cast<int>(m_listed.size());
    // The note takes the place of the first free row: with 3 backups it stands at 96 + 3 x 76 =
    // 324. With none the status line speaks instead, and with eight there is no room.
    m_rows_note->visible = shown > 0 && shown < max_rows;
    m_rows_note->set_rect({36, care_rows_top + shown * row_h, 588, row_h - 12});
    if (m_listed.empty()) say("还没有备份：游戏每五分钟自动备份一次");
}

void SaveCarePanel::say(const std::string& text) { m_status->text = text; }

const std::string& SaveCarePanel::status() const { return m_status->text; }

std::string SaveCarePanel::export_save() {
    const std::string text = encode_save_text(m_backups.current());
    // File and clipboard are tried independently, and one success is enough. The file gets a
    // closing line break that the clipboard text does not have.
    const bool filed = m_parts.tables.store().save_text_file(export_path(), text + "\n");
    const bool copied = engine::copy_to_clipboard(text);
    if (!filed && !copied) say("导出失败：无法写入存档文件");
    else say(std::string(copied ? "已复制到剪贴板" : "") + (copied && filed ? "，" : "") +
             (filed ? std::string("已保存为存档文件夹中的 ") + export_file : ""));
    // The text is returned even when both targets failed; only the status line tells of that.
    return text;
}

void SaveCarePanel::import_from_clipboard_or_file() {
    auto text = engine::clipboard_text();
    // The clipboard counts only if the marker stands at its very first character. Anything else,
    // even a leading space, makes the import turn to the file, whose content is left for
    // decode_save_text() to judge.
    if (!text || text->rfind("STARHIVE", 0) != 0) {
        std::string filed;
        if (!engine::read_own_file(export_path(), filed))
            return say(std::string("剪贴板和存档文件夹中的 ") + export_file + " 里都没有存档");
        text = filed;
    }
    offer_import(*text);
}

bool SaveCarePanel::offer_import(const std::string& text) {
    auto decoded = decode_save_text(text);
    if (!decoded.bundle) {
        say("导入失败：" + decoded.error);
        return false;
    }
    offer(*decoded.bundle, "导入存档");
    // offer() clears m_pending when the check fails, so a value here means that this text passed
    // and now awaits an answer.
    return m_pending.has_value();
}

// Common gate for restores and imports. `what` serves both outcomes: it begins the refusal on the
// status line or the question in the dialog.
void SaveCarePanel::offer(const SaveBundle& bundle, const std::string& what) {
    const std::string problem = check_save(bundle);
    if (!problem.empty()) {
        m_pending.reset();
        return say(what + "失败：" + problem);
    }
    // Keeps a copy, because the caller's bundle is a local that ends before the player answers.
    m_pending = bundle;
    m_pending_what = what;
    write_confirm_text();
    show_confirm(true);
}

void SaveCarePanel::show_confirm(bool shown) {
    m_confirm->visible = shown;
    m_confirm_shadow->visible = shown;
}

void SaveCarePanel::write_confirm_text() {
    // The display callback calls this whether or not a question is open, so having nothing pending
    // is a normal case.
    if (!m_pending) return;
    // The current save is summarised anew at each writing, so the "现在" line shows the state at
    // that moment, not at export or backup time.
    m_confirm_text->text = m_pending_what + "？\n现在：" +
                           summary_text(summarize(m_backups.current()), m_parts.ledger) + "\n替换为：" +
                           summary_text(summarize(*m_pending), m_parts.ledger);
}

void SaveCarePanel::confirm() {
    // A second press, or a call with no question open, ends here.
    if (!m_pending) return;
    show_confirm(false);
    // False means either that the repeated check refused the bundle or that the commit failed; the
    // reload is then skipped.
    const bool applied = apply_save(m_parts.tables, *m_pending);
    m_pending.reset();
    if (!applied) return say("替换失败：进度未改变");
    m_parts.log.line("save: replaced from an import or a backup");
    // Keep this call last: it brings up the main scene anew, so the panel should not rely on its
    // members afterwards.
    if (m_reload) m_reload();
}

void SaveCarePanel::cancel() {
    m_pending.reset();
    show_confirm(false);
    say("已取消，进度未改变");
}

}  // namespace game
