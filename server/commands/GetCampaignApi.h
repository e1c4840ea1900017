/*
 * Describes the answer about the campaign and requests it without parameters. No data handler is
 * set here, so this command writes nothing to the local records and a caller has to take the
 * values from the answer.
 */
#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct GetCampaignData {
    int id = 0;
    QString campaign_url;
    bool is_progress = false;
    // These times are unsigned, so subtracting a later one from an earlier one wraps round instead
    // of going negative; compare them directly.
    quint32 expiration_start_at = 0;
    quint32 expiration_close_at = 0;
    quint32 coupon_receipt_start_at = 0;
    quint32 coupon_receipt_close_at = 0;
    bool is_cleared_join_campaign_on_game = false;
    bool is_cleared_both_register_hlid = false;
    bool is_cleared_register_zelvatag_card_in_app = false;
    bool is_cleared_friend_play_5_copy_car = false;
    bool is_cleared_story_80 = false;
    bool is_coupon_received = false;
    int arcade_ticket_count = 0;
    bool is_same_hlid_related = false;
    // Names each member of the struct, so a field added above has to be added here too.
    VELMOR_FIELDS(id, campaign_url, is_progress, expiration_start_at, expiration_close_at, coupon_receipt_start_at,
                  coupon_receipt_close_at, is_cleared_join_campaign_on_game, is_cleared_both_register_hlid,
                  is_cleared_register_zelvatag_card_in_app, is_cleared_friend_play_5_copy_car, is_cleared_story_80,
                  is_coupon_received, arcade_ticket_count, is_same_hlid_related)
};

/// Reads the campaign and the player's progress in its five missions.
class GetCampaignApi : public AuthenticateApiBase<GetCampaignData> {
public:
    GetCampaignApi() : AuthenticateApiBase("GetCampaign") {}
};

}  // namespace velmor
