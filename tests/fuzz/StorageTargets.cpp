/*
 * Plants arbitrary bytes in the app's storage, then uses the app as if it had started on them.
 * Each target first empties the folders, writes the input at one level (cache index, preferences
 * file, player's state or table document) and then reads, writes and restarts. Bad content may be
 * dropped, but what is saved afterwards must be found again. The restarts matter, since without
 * them the values could come from memory.
 */
#include "framework/config/BaseConfig.h"
#include "framework/storage/DataCache.h"
#include "framework/storage/FileStorage.h"
#include "framework/storage/Hash.h"
#include "framework/storage/LocalPrefs.h"
#include "model/UserBasic.h"
#include "model/master/MRankings.h"
#include "model/records/TAlbum.h"
#include "model/records/TCar.h"
#include "model/records/TCarDetail.h"
#include "model/records/TFriend.h"
#include "model/records/TLicenseMaterial.h"
#include "model/records/TRank.h"
#include "model/records/TScratchStatus.h"
#include "model/records/TTamvaleSchedule.h"
#include "model/records/TTimeline.h"
#include "model/records/TTitleList.h"
#include "model/records/TTopics.h"
#include "model/records/TUserStatus.h"
#include "model/records/TVote.h"
#include "platform/codec/Seal.h"
#include "platform/core/TypeName.h"
#include "platform/device/Folders.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/BareSettings.h"

namespace velmor::Fuzz {
namespace {

// The planted files and the cache opened on them must use the same folder, or the input would
// never be read.
constexpr const char* TableFolder = "__Data";

void StartEmpty() {
    // The restart comes before the removal, so that anything it writes to these folders is removed
    // too.
    RestartWithSameSettings();
    Files::RemoveFolder(Folders::Data());
    Files::RemoveFolder(Folders::Cache());
}

/// Whatever the stored state is, the app starts on it and can keep an account in it.
void UseStoredState() {
    // The results of these calls are not looked at. They are here to read the stored state in
    // different ways, and an exception or a logged defect is what would count.
    UserBasic::LoadLicenseInfo();
    UserBasic::CheckPresentApi();
    UserBasic::CheckGetTamvaleScheduleApi();
    UserBasic::CheckGetQuestionnaireApi();
    UserBasic::GetPurchasingCarId("product");
    UserBasic::SetUniqueId("account");
    RestartWithSameSettings();
    Require(UserBasic::UniqueId() == "account", "an account that is saved is found again");
}

template <class Row>
void UseTable(const QByteArray& name, const QByteArray& document) {
    // Called once for each row type in the list, but only the type named in the input goes on. An
    // unknown name leaves the storage untouched.
    if (name != TypeName(typeid(Row))) return;
    StartEmpty();
    // Stored before the row type is first asked for anything, so that Count below works on this
    // document.
    DataCache(TableFolder, true).Set(document, Hash::Generate("Velmor." + name), IDataCache::Forever, true);

    // The document may yield any number of rows, so the check is relative: if 3 were read, 4 must
    // be there after the restart.
    const int count = Row::Count();
    Row::Add(Row::Create());
    RestartWithSameSettings();
    Require(Row::Count() == count + 1, "rows that were read and written are read again");
}

template <class... Rows>
void UseOneOfTables(const QByteArray& name, const QByteArray& document) {
    (UseTable<Rows>(name, document), ...);
}

}  // namespace

void CacheTable(const QByteArray& input) {
    StartEmpty();
    FileStorage files(TableFolder);
    // One encrypted and one plain file, so that an index in the input has real files to refer to.
    files.WriteEnc("1", QByteArray("first"));
    files.Write("2", QByteArray("second"));
    files.Write(CacheInfoTable::FileName, input);

    DataCache cache(TableFolder, true);
    const QStringList keys{"a", "b", "c"};
    for (const QString& key : keys) cache.GetBytes(key);
    // All three entries are written before any is read back. If a damaged index led two keys to
    // the same file, the later one would overwrite the earlier and the check below would see it.
    for (const QString& key : keys) Require(cache.Set(key, key, IDataCache::Forever, true), "the cache takes entries");
    for (const QString& key : keys)
        Require(DataCache(TableFolder, true).GetString(key) == key, "each key has its own bytes at the next start");
}

void SaveFile(const QByteArray& input) {
    // The second form is sealed with the save password and given its prefix, so it passes
    // authentication and the input is read as the content. Without it, changed bytes would stop at
    // the seal.
    for (const QByteArray& file : {input, Seal::Close(input, BaseConfig::SavePassword().toUtf8())->prepend("VSD1")}) {
        StartEmpty();
        Files::Write(Folders::Data() + '/' + LocalPrefs::TAG_NAME + SaveManager::FILE_EXT, file);
        UseStoredState();
    }
}

void PlayerState(const QByteArray& input) {
    StartEmpty();
    // Goes through the preferences and not the file, so no sealing is needed. Bytes that are not
    // valid UTF-8 become replacement characters here.
    LocalPrefs::Set("user_basic", QString::fromUtf8(input));
    UseStoredState();
}

void TableDocument(const QByteArray& input) {
    const auto [name, document] = Split(input, "\n");
    // Between them, these have every kind of field.
    UseOneOfTables<MRankings, TAlbum, TCar, TCarDetail, TFriend, TLicenseMaterial, TRank, TScratchStatus,
                   TTamvaleSchedule, TTimeline, TTitleList, TTopics, TUserStatus, TVote>(name, document);
}

}  // namespace velmor::Fuzz
