/*
 * Writes the analytics events down once and makes from that list both an enum and its description
 * for EnumName. FirebaseEventLog takes a member, asks EnumName for its text and sends that text as
 * the event, so the spelling here is what gets logged. Case counts: ticket_used_male_Motion and
 * ticket_used_male_motion are two separate events, and so are their female counterparts. The
 * numbers follow the order of the list, from None at 0 and main_screen_visit at 1, so a name put
 * in the middle shifts those after it. The logging goes by name and does not notice such a shift.
 */
#pragma once

#include "engine/core/describe/Enum.h"

namespace Vorn {

// Takes the names as variable arguments because the list has to be expanded twice, once as the
// enum's members and once for VORN_ENUM. With a single list the two cannot drift apart when a name
// is added or removed. The arguments are themselves expanded first, so a name that is also a macro
// in an including file would be replaced before it reaches the enum. Preprocessor directives such
// as #if must stay out of the list, as their effect inside macro arguments is undefined. The
// list's closing bracket needs no semicolon, since the enum brings its own.
#define VORN_DECLARE_EVENTS(...)              \
    enum class FirebaseEvent { __VA_ARGS__ }; \
    VORN_ENUM(FirebaseEvent, __VA_ARGS__)

/// What the player can do, as analytics hears of it. A member's name is the event's name, so none is ever respelt.
// clang-format off
VORN_DECLARE_EVENTS(
    None, main_screen_visit, mission_seleb, adpackage_pop_btn_get, adpackage_pop_btn_get_reward, adpackage_pop_close,
    adpackage_pop_open, bgimport_btn_pic, bgimport_btn_pic_cancel, bgimport_btn_pic_save, character_random_male,
    character_btn_random_female, character_create, character_modify, character_remove_o, character_remove_x,
    character_save_female_adcancel, character_save_female_adsave, character_save_female_cancel,
    character_save_female_save, character_save_male_adcancel, character_save_male_adsave, character_save_male_cancel,
    character_save_male_save, character_costume_female_Bag, character_costume_female_Eyes,
    character_costume_female_EyesBrow, character_costume_female_Face, character_costume_female_Hair,
    character_costume_female_Hand, character_costume_female_Jacket, character_costume_female_Motion,
    character_costume_female_Mouth, character_costume_female_Pants, character_costume_female_Set,
    character_costume_female_Shoes, character_costume_male_Bag, character_costume_male_Eyes,
    character_costume_male_EyesBrow, character_costume_male_Face, character_costume_male_Hair,
    character_costume_male_Hand, character_costume_male_Jacket, character_costume_male_Motion,
    character_costume_male_Mouth, character_costume_male_Pants, character_costume_male_Set,
    character_costume_male_Shoes, main_btn_mission, main_btn_setting, main_cap_btn, main_cap_instar, main_cap_save,
    main_cap_share, main_cap_twitter, main_pop_reset_deco_o, main_pop_reset_deco_x, main_pop_setting_btn_noti_on,
    main_pop_setting_btn_noti_off, main_tap_2dlist, main_tap_3dlist, main_tap_bglist, main_tap_character,
    main_tap_preset, main_tap_speechbubblelist, main_preset_change, main_preset_cancel, main_add_2d, main_add_3d,
    main_add_BG, main_add_speechbubble, main_btn_quillby, mission_btn_stage, mission_btn_stage_in_bg,
    mission_btn_stage_in_free, mission_btn_stage_in_recommaled, mission_btn_stage_nottime, mission_btn_stage_back,
    mission_pop_clear_back_bg, mission_pop_clear_back_free, mission_pop_clear_back_recommand,
    mission_pop_clear_save_bg, mission_pop_clear_save_free, mission_pop_clear_save_recommaled,
    mission_pop_clear_share_bg, mission_pop_clear_share_free, mission_pop_clear_share_recommaled, mission_predit_btn,
    mission_predit_btn_cancel, mission_predit_done, mission_predit_btn_done_intro, mission_predit_btn_done_pic,
    mission_predit_btn_done_name, mission_predit_btn_done_skin, mission_predit_btn_pic, pop_review_o, pop_review_x,
    roulette_start_ad, roulette_start_reward, roulette_ad_item1, roulette_ad_losing0, roulette_ad_ticket1,
    roulette_ad_ticket2, roulette_ad_ticket3, roulette_reward_item1, roulette_reward_losing0,
    roulette_reward_ticket1, roulette_reward_ticket2, roulette_reward_ticket3, roulette_pop_close, roulette_pop_open,
    ticket_pop_notenough, ticket_used_female_Bag, ticket_used_female_Eyes, ticket_used_female_EyesBrow,
    ticket_used_female_Face, ticket_used_female_Hair, ticket_used_female_Hand, ticket_used_female_Jacket,
    ticket_used_female_Motion, ticket_used_female_Mouth, ticket_used_female_Pants, ticket_used_female_Set,
    ticket_used_female_Shoes, ticket_used_male_Bag, ticket_used_male_Eyes, ticket_used_male_EyesBrow,
    ticket_used_male_Face, ticket_used_male_Hair, ticket_used_male_Hand, ticket_used_male_Jacket,
    ticket_used_male_Motion, ticket_used_male_Mouth, ticket_used_male_Pants, ticket_used_male_Set,
    ticket_used_male_Shoes, ticket_used_BG, ticket_used_2D, ticket_used_3D, ticket_used_speechbubble,
    title_bundle_download_done, title_bundle_download_start, ticket_used_male_motion, ticket_used_female_motion,
    mission_pop_detail, mission_share_missionmain, mission_share_missiondetail, ticket_pop_notenough_reward_btn,
    ticket_pop_notenough_reward, push_reward_daily, push_reward_3day, push_reward_7day,
    mission_stage_nottime_reward_view, mission_stage_nottime_reward_done, new_item_get_pop, new_item_get_reward_view,
    new_item_get_reward_done, app_recommend_btn, app_recommend_pop_o, app_recommend_pop_x, app_start, logo_open,
    title_open, title_btn_recommend, game_start_btn, roading_open, app_end_pop, app_end_pop_btn_confirm,
    app_end_pop_btn_cancel, character_costume_tap_female_Hair, character_costume_tap_female_Face,
    character_costume_tap_female_Eyes, character_costume_tap_female_EyesBrow, character_costume_tap_female_Mouth,
    character_costume_tap_female_Jacket, character_costume_tap_female_Pants, character_costume_tap_female_Shoes,
    character_costume_tap_female_Set, character_costume_tap_female_Hand, character_costume_tap_female_Bag,
    character_costume_tap_female_Motion, character_costume_tap_male_Hair, character_costume_tap_male_Face,
    character_costume_tap_male_Eyes, character_costume_tap_male_EyesBrow, character_costume_tap_male_Mouth,
    character_costume_tap_male_Jacket, character_costume_tap_male_Pants, character_costume_tap_male_Shoes,
    character_costume_tap_male_Set, character_costume_tap_male_Hand, character_costume_tap_male_Bag,
    character_costume_tap_male_Motion, main_first_open, character_first_create, main_btn_save, main_btn_save_plus,
    tutorial_start, tutorial_end)
// clang-format on

#undef VORN_DECLARE_EVENTS

}  // namespace Vorn
