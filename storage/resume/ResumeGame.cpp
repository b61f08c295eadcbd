#include "ResumeGame.h"

#include <ctime>

#include "KifuEngineLoad.h"
#include "KifuEngineRecord.h"
#include "Swtich_SaveData.h"

ResumeGame::ResumeGame() : m_writer(Swtich_SaveData::GetSlot(kSlot, true)) {}

void ResumeGame::GameChanged() {
    m_writer.Store(screens::KifuFromEngine(std::time(nullptr)).GetBytes());
}

void ResumeGame::GameEnded() {
    m_writer.Erase();
}

std::optional<GameKifuData> ResumeGame::Read() {
    Flush();
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(kSlot, true);
    std::optional<GameKifuData> record = LoadRecord<GameKifuData>(slot.ReadBytes(true));
    if (!record && slot.isExists()) slot.Delete();
    return record;
}

bool ResumeGame::HasGame() {
    return Read().has_value();
}

bool ResumeGame::OpenGame() {
    const std::optional<GameKifuData> record = Read();
    if (!record) return false;
    return screens::LoadKifuIntoEngine(*record);
}
