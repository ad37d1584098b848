#pragma once
// Stages of a film, from script to release.

struct FilmStatus {
  static constexpr int SCRIPT_EDITOR = 0;
  static constexpr int SCRIPT_PUT = 1;
  static constexpr int FILM_PLAY = 2;
  static constexpr int FILM_ISSUE = 3;
};
