#pragma once
// A stored script in the script choice; its button picks it for shooting.

#include "kx/view/ui/film/FilmScriptRow.h"

class UIFilmChooseScriptList : public FilmScriptRow {
 protected:
  void okHandler() override;
};
