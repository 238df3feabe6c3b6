#include "core/VideoResults.h"

#include "core/Ledger.h"
#include "core/TableCommit.h"
#include "engine/sdk/StoreSdk.h"

namespace game {

VideoResults::VideoResults(engine::StoreSdk& sdk, Ledger& ledger, Tables& tables) : m_ledger(ledger), m_tables(tables) {
    m_hearing = sdk.ad_result.connect([this](int code) { on_result(code); });
}

void VideoResults::on_result(int code) {
    if (code == 205) ++m_uncounted;
    result.emit(code);
    if (m_uncounted > 0) {
        TableCommit tx(m_tables);
        stage_count(tx);
        // A count that could not be saved (the store logged and showed why) is not carried
        // into the next video's payout.
        [[maybe_unused]] const bool saved = tx.commit();
        m_uncounted = 0;
    }
    settled.emit(code);
}

void VideoResults::stage_count(TableCommit& tx) {
    if (m_uncounted <= 0) return;
    PlayerRecord player = m_ledger.player(tx);
    player.sum_adv_counts += m_uncounted;
    m_ledger.save_player(player, tx);
    const int staged = m_uncounted;
    tx.after_commit([this, staged] { m_uncounted -= staged; });
}

}  // namespace game
