// The build of a mine slot: unlock, build timer and display, finish-now video, completion
// and the saving of a running build.
#include <algorithm>

#include "core/Buffs.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/VideoResults.h"
#include "core/records/LoadMine.h"
#include "core/records/Ore.h"
#include "core/records/UnlockingMine.h"
#include "mining/MineBuildBar.h"
#include "mining/MineSlot.h"
#include "mining/UpLevelEntry.h"

namespace game {

void MineSlot::on_unlock_pressed() {
    if (m_parts.state.is_handle_mouse_action) return;
    if (m_level > 0 || m_building) return;
    // The price and the running build with its full time commit together, so a paid build
    // survives a stop without a notice and an unpaid one never starts.
    TableCommit tx(m_parts.tables);
    if (!m_parts.ledger.is_update_currency(star_coin_id, opt_spend, m_kind.unlock_condition, tx)) {
        m_parts.events.toast.emit("星币不足");
        return;
    }
    const double duration = floored_duration(m_kind.unlock_time * m_terms.build_time_factor());
    stage_build_left(tx, duration);
    if (!tx.commit()) return;
    start_build(duration);
}

void MineSlot::start_build(double duration) {
    m_building = true;
    const int build = ++m_build;
    m_unlock->visible = false;
    m_lock_icon->visible = false;
    m_photo->visible = false;
    m_finish_now->visible = true;
    m_finish_now->set_disabled(false);
    m_build_timer->start(duration);
    m_progress->max_value = m_kind.unlock_time;
    m_unlocking->visible = true;
    m_progress->visible = true;
    m_progress->show_time();
    start(build_animation(build));
}

engine::Task MineSlot::build_animation(int build) {
    m_unlocking->restart("unlocking1");
    co_await engine::next(m_unlocking->finished);
    if (build != m_build || !m_building) co_return;
    m_parts.sound.play_sfx("UnLockMine");
    m_unlocking->restart("unlocking2");
}

void MineSlot::complete_build() {
    // Once per build: the timer and a video result may both arrive, in either order.
    if (!m_building) return;
    m_building = false;
    const int build = ++m_build;
    m_finish_request->cancel();

    m_parts.sound.stop_sfx("UnLockMine");
    m_finish_now->visible = false;
    m_progress->visible = false;
    m_build_timer->stop();
    m_level = 1;

    // The built mine, its ore in the book and the finished build record commit together,
    // before the animations, so a stop during them keeps the finished build.
    TableCommit tx(m_parts.tables);
    LoadMine record = m_parts.state.update_mine_data;
    record.planet_id = m_planet_id;
    record.mine_order_id = m_order;
    record.level = 1;
    tx.change<LoadMine>([&](std::vector<LoadMine>& built) {
        built.push_back(record);
        return true;
    });
    const int i = m_kind.mine_id - 1;
    const bool new_ore = tx.change<Ore>([&](std::vector<Ore>& ores) {
        if (i < 0 || i >= static_cast<int>(ores.size()) || ores[static_cast<std::size_t>(i)].is_unlock != 0) return false;
        ores[static_cast<std::size_t>(i)].is_unlock = 1;
        return true;
    });
    tx.change<UnlockingMine>([&](std::vector<UnlockingMine>& building) {
        for (UnlockingMine& r : building) {
            if (r.planet_id == m_planet_id && r.mine_order_id == m_order) {
                r.planet_id = -999;
                r.mine_order_id = -999;
                return true;
            }
        }
        return false;
    });
    // Finished by a video: its count goes with the build.
    m_parts.videos.stage_count(tx);
    const bool saved = tx.commit();
    m_parts.events.unlock_mine.emit(m_planet_id, m_order + 1);
    if (saved && new_ore) m_parts.events.toast.emit("已解锁新矿场图鉴！");
    refresh();
    start(completion_animation(build));
}

engine::Task MineSlot::completion_animation(int build) {
    m_unlocking->visible = true;
    m_unlocking->restart("unlocking3");
    co_await engine::next(m_unlocking->finished);
    m_unlocking->restart("unlocking4");
    co_await engine::next(m_unlocking->finished);
    if (build != m_build) co_return;
    m_unlocking->visible = false;
    m_unlocking->stop();
    show_built_parts();
    m_output_timer->start(floored_duration(m_interval));
}

void MineSlot::on_finish_now() {
    if (!m_building) return;
    m_finish_now->set_disabled(true);
    m_finish_request->request("完成建造" + std::to_string(m_planet_id) + std::to_string(m_order));
}

void MineSlot::save_running_build() {
    if (!m_building || m_build_timer->is_stopped()) return;
    write_build_left(m_build_timer->time_left());
}

void MineSlot::write_build_left(double left_time) {
    TableCommit tx(m_parts.tables);
    stage_build_left(tx, left_time);
    // A failed write was logged by the store; the running timer still holds the time left.
    static_cast<void>(tx.commit());
}

void MineSlot::stage_build_left(TableCommit& tx, double left_time) {
    tx.change<UnlockingMine>([&](std::vector<UnlockingMine>& building) {
        for (UnlockingMine& r : building) {
            if (r.planet_id == m_planet_id && r.mine_order_id == m_order) {
                r.left_time = left_time;
                return true;
            }
        }
        UnlockingMine record = m_parts.state.update_unlocking_mine;
        record.planet_id = m_planet_id;
        record.mine_order_id = m_order;
        record.left_time = left_time;
        building.push_back(record);
        return true;
    });
}

}  // namespace game
