/*
 * Mirrors the engine's game into two slots and restores it from them. Change events only hand
 * bytes to the background writers, and Read flushes both before it touches a file. OpenGame has to
 * load the record into the engine before it asks for the kept count, which is compared with the
 * engine's current board.
 */
#include "ResumeGame.h"

#include <ctime>

#include "GameEngineInterface.h"
#include "HCommon.h"
#include "KeptCount.h"
#include "KifuEngineLoad.h"
#include "KifuEngineRecord.h"
#include "Swtich_SaveData.h"

using Engine = GameEngineInterface;

ResumeGame::ResumeGame()
    : m_writer(Swtich_SaveData::GetSlot(kSlot, true)),
      m_countWriter(Swtich_SaveData::GetSlot(kCountSlot, true)) {}

void ResumeGame::Attach(game::GameModel& model) {
    // Kept as a plain pointer and not owned, so the model must still exist when OpenGame uses it.
    m_model = &model;
    model.SetObserver(this);
}

void ResumeGame::GameChanged() {
    m_writer.Store(screens::KifuFromEngine(std::time(nullptr)).GetBytes());
    // A count is only for the position it was made on.
    m_countWriter.Erase();
}

void ResumeGame::TerritoryChanged(const game::BoardArray& area) {
    game::BoardArray board{};
    // The position is stored with the area so that a later read can tell whether the count still
    // fits.
    Engine::DoSS_GetBoard(board);
    m_countWriter.Store(kept_count::Bytes(Engine::DoSS_GetBoardSize(), board, area));
}

void ResumeGame::GameEnded() {
    m_writer.Erase();
    m_countWriter.Erase();
}

void ResumeGame::Flush() {
    m_writer.Flush();
    m_countWriter.Flush();
}

std::optional<GameKifuData> ResumeGame::Read() {
    Flush();
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(kSlot, true);
    std::optional<GameKifuData> record = LoadRecord<GameKifuData>(slot.ReadBytes(true));
    // The isExists test tells an unusable file from an empty slot.
    if (!record && slot.isExists()) slot.Delete();
    return record;
}

std::optional<game::BoardArray> ResumeGame::KeptCount() {
    // Does not flush itself; OpenGame has already done so through Read.
    const std::optional<std::vector<std::uint8_t>> file =
        Swtich_SaveData::GetSlot(kCountSlot, true).ReadBytes(true);
    if (!file) return std::nullopt;
    game::BoardArray board{};
    Engine::DoSS_GetBoard(board);
    return kept_count::Read(*file, Engine::DoSS_GetBoardSize(), board);
}

bool ResumeGame::HasGame() {
    // Loads the whole record, so asking also waits for the writers and may delete an unusable
    // slot.
    return Read().has_value();
}

bool ResumeGame::OpenGame() {
    const std::optional<GameKifuData> record = Read();
    if (!record || !screens::LoadKifuIntoEngine(*record)) return false;
    const bool counted = Engine::DoSS_GetPassCount() == 2 && Engine::DoSS_IsToryo() != 1;
    if (counted && m_model) m_model->ResumeCounting(KeptCount().value_or(m_model->Territory()));
    return true;
}
