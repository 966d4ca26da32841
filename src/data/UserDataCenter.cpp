/*
 * Passes each value straight to GameStore under a fixed key and keeps no copy, so renaming a key
 * would cut off what was saved under the old one; the getters default to 0.
 */
#include "src/data/UserDataCenter.h"

#include "src/data/GameStore.h"

void UserDataCenter::setInGame(bool on) { GameStore::get().setBool("user_data_game_ingame", on); }
void UserDataCenter::setCanShowPingJia(bool on) { GameStore::get().setBool("user_data_game_CANPINGJIA", on); }
int UserDataCenter::getGameCount() { return GameStore::get().getInt("user_data_game_count", 0); }
void UserDataCenter::setGameCount(int count) { GameStore::get().setInt("user_data_game_count", count); }
void UserDataCenter::setVideoType(int type) { GameStore::get().setInt("user_data_video_type", type); }
int UserDataCenter::getVideoType() { return GameStore::get().getInt("user_data_video_type", 0); }
