#include "core/GameReset.h"

#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/TextFile.h"

using zt::Preferences;

GameReset::Result GameReset::ResetGame() {
    Result r;
    try {
        const auto save = SaveSystem::SaveFile();
        if (zt::TextFile::Exists(save)) {
            r.keptAside = zt::TextFile::AsideName(save, KeptAsideWhy);
            zt::TextFile::KeepCopy(save, r.keptAside);
        }
        // The backup is an older copy of the same game: a new first game must not fall back on it.
        if (zt::TextFile::Exists(SaveSystem::BackupFile())) zt::TextFile::Remove(SaveSystem::BackupFile());
        zt::TextFile::Remove(save);
    } catch (const std::exception& e) {
        r.message = std::string("The game could not be reset (") + e.what() + "); nothing was changed.";
        zt::Log::Error(r.message);
        return r;
    }
    {
        // What a first game on a new machine starts from; the settings and the analytics counters stay.
        Preferences::Batch batch;
        Preferences::SetInt(StringKeys::FIRST_GAME, 1);
        for (const char* key : {StringKeys::LAST_SHUTDOWN_TIME, StringKeys::OFFLINE_LIMIT, StringKeys::TIME_TRAVELER,
                                StringKeys::TUTORIAL_PASSED_POWER_HANDLE, StringKeys::TUTORIAL_PASSED_THIEVES,
                                StringKeys::TUTORIAL_PASSED_UNLOCK_REGION, StringKeys::TUTORIAL_PASSED_MIND_REGION})
            Preferences::DeleteKey(key);
        Preferences::Save();
    }
    zt::Log::Info("The game was reset" + (r.keptAside.empty() ? std::string() : "; the save is kept as " + r.keptAside.filename().string()));
    r.ok = true;
    r.message = r.keptAside.empty() ? "A new game begins." : "A new game begins; your old save is kept as " + r.keptAside.filename().string() + ".";
    zt::SceneManager::LoadScene("GameScene");
    return r;
}
