#pragma once

#include "model/master/MCarModel.h"
#include "model/records/TRank.h"
#include "screens/shell/SceneData.h"
#include "server/commands/GetTamvaleUserInfoApi.h"

namespace velmor {

/// Whose schedules the event picker lists.
enum class RankingEventType { GhostCompetition, VsOverseaAvatar };

/// A key of the scene data, with its type and what it reads as while it is not set.
template <class T>
struct RankingKey {
    const char* name;
    T fallback{};

    T Get() const { return SceneData::GetData<T>(name, fallback); }
    void Set(T value) const { SceneData::SetData(name, std::move(value)); }
    void Delete() const { SceneData::DeleteData(name); }
};

/// All that the rankings and their pickers tell each other. A screen's arrow deletes its keys and the back key does
/// not, so a ranking may find those of another kind of ranking.
namespace RankingKeys {

/// No event, prefecture, maker or car.
inline constexpr int none = -1;

// What a picker is to list.
inline constexpr RankingKey<RankingType> rankType{"rank_type"};
inline constexpr RankingKey<RankingEventType> eventType{"rank_eventType"};

// The filters.
inline constexpr RankingKey<int> courseId{"selected_rank_courseId"};
inline constexpr RankingKey<int> registeredArea{"selected_rank_registeredArea", none};
inline constexpr RankingKey<int> makerId{"selected_rank_makerId", none};
inline const RankingKey<std::optional<MCarModel>> model{"selected_rank_model"};
inline constexpr RankingKey<int> category{"selected_rank_category"};
inline constexpr RankingKey<bool> selfCar{"selected_rank_selfCar"};
inline constexpr RankingKey<int> eventId{"selected_rank_eventId", none};

// The store whose top 20 is open.
inline constexpr RankingKey<int> overseaEventId{"selected_vs_oversea_ranking_eventId", none};
inline const RankingKey<std::optional<TRank>> overseaStore{"selected_vs_oversea_ranking_rank"};

// The tournament. Its round and the player's entry are those of `tamvaleEventId`: the other rankings change and delete
// `eventId` and leave them, so that the tournament opens on them again when it opens on their event.
inline constexpr RankingKey<std::optional<TamvaleRound>> round{"ranking_selected_round"};
inline const RankingKey<std::optional<GetTamvaleUserInfoData>> userInfo{"ranking_selected_ranking_tamvale_user_info"};
/// Written through `SettleTamvaleEvent`.
inline constexpr RankingKey<int> tamvaleEventId{"ranking_selected_ranking_tamvale_eventId", none};
inline constexpr RankingKey<int> debugCarId{"ranking_selected_ranking_tamvale_debug_car_id", none};
inline const RankingKey<QString> storeId{"selected_rank_storeId"};
inline const RankingKey<QString> storeName{"selected_rank_storename"};
inline constexpr RankingKey<int> storeArea{"selected_store_registed_area"};
inline constexpr RankingKey<bool> mvpCar{"selected_rank_mvpCar"};
/// Targeted data: whether the stores' ranking has to be asked for again.
inline constexpr const char* updateRank = "ranking_selected_ranking_tamvale_update_rank";

/// Makes `id` the event of the tournament's round and entry, which go when they were another event's. Whether they
/// were kept.
bool SettleTamvaleEvent(int id);

int ZoneCount(RankingType type);
/// The selected zone, or the first when this kind of ranking has no such zone.
int Zone(RankingType type);

}  // namespace RankingKeys

}  // namespace velmor
