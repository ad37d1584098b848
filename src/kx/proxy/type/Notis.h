/*
 * Gives senders and receivers one spelling for each notification, as compile-time C strings
 * without state. The constants are plain pointers, so == between two of them compares addresses;
 * compare the text through std::string or std::string_view instead. Using the constant rather than
 * a literal matters most where the value differs from the name.
 */
#pragma once
// The shared notification names. Each value is its constant's name, except the four whose
// values peers already use ("GAME_CILY_LAYER", "exit_login", "login_agin", "update_user_info").

class Notis {
 public:
  static constexpr const char* INIT_GAME = "INIT_GAME";
  static constexpr const char* RESIZE = "RESIZE";
  static constexpr const char* STATE_CHANGE = "STATE_CHANGE";
  static constexpr const char* UI_LOCK_GAME = "UI_LOCK_GAME";
  static constexpr const char* UI_UNLOCK_GAME = "UI_UNLOCK_GAME";
  static constexpr const char* UI_SHOW = "UI_SHOW";
  static constexpr const char* UI_LOADED = "UI_LOADED";
  static constexpr const char* UI_HIDE = "UI_HIDE";
  static constexpr const char* UI_SHOW_MSG = "UI_SHOW_MSG";
  static constexpr const char* UI_SHOW_TOOLTIPS = "UI_SHOW_TOOLTIPS";
  static constexpr const char* UI_HIDE_TOOLTIPS = "UI_HIDE_TOOLTIPS";
  static constexpr const char* AMF_CMD_UPDATE = "AMF_CMD_UPDATE";
  // The text says CILY, so a literal spelled like the constant would not match it.
  static constexpr const char* GAME_CITY_LAYER = "GAME_CILY_LAYER";
  static constexpr const char* GAME_STREET_LAYER = "GAME_STREET_LAYER";
  static constexpr const char* GAME_HOME_OFFICE_LAYER = "GAME_HOME_OFFICE_LAYER";
  static constexpr const char* TALK_SHOW = "TALK_SHOW";
  static constexpr const char* TALK_HIDE = "TALK_HIDE";
  static constexpr const char* GAME_HOME_PRESIDENT_LAYER = "GAME_HOME_PRESIDENT_LAYER";
  static constexpr const char* OFFICE_RESET_BD = "OFFICE_RESET_BD";
  static constexpr const char* OFFICE_DPM_BD = "OFFICE_DPM_BD";
  static constexpr const char* DATA_LOADING = "DATA_LOADING";
  static constexpr const char* SHOW_GUIDELINES = "SHOW_GUIDELINES";
  static constexpr const char* INIT_GUIDELINES = "INIT_GUIDELINES";
  // Matching by text is case-sensitive: "EXIT_LOGIN" is a different name from this value.
  static constexpr const char* EXIT_LOGIN = "exit_login";
  static constexpr const char* LOGIN_AGIN = "login_agin";
  static constexpr const char* UPDATE_USER_INFO = "update_user_info";
  static constexpr const char* PAY = "PAY";
};
